// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ServerMessage.h"

#include "core/FastJson.h"
#include "core/JsonRead.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <cstring>

// Reads one frame by either of two parsers and answers alike for both: parse() tries simdjson
// first and falls back to QJsonDocument when the fast reader declines. A message read fast leaves
// nested values in the parsed document, which it must therefore hold on to; adopt() takes over
// that document together with the pool it goes back to. Texts, the full object and the parsed data
// are made on first request and cached from const methods, so one message must not be read by two
// threads at once without a lock.
template <class FastDocument> ServerMessage::Document ServerMessage::adopt(FastDocument document)
{
    std::shared_ptr<void> pool = std::move(document.get_deleter().pool);
    return Document(document.release(), DocumentReturn{std::move(pool)});
}

std::optional<ServerMessage> ServerMessage::parse(const QString &frame)
{
    // No result here means only that the fast reader will not vouch for the frame; QJsonDocument
    // alone decides whether it is malformed.
    if (std::optional<ServerMessage> message = parseFast(frame))
        return message;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(frame.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return ServerMessage(doc.object());
}

// Gives up on the whole frame as soon as one member might read differently from QJsonDocument. A
// partly filled message is simply dropped, and its document with it.
std::optional<ServerMessage> ServerMessage::parseFast([[maybe_unused]] const QString &frame)
{
#ifdef JIANGHU_HAVE_SIMDJSON
    using core::json::FastJson;
    std::optional<FastJson::ParsedData> parsed = FastJson::forThisThread().parseFrame(frame);
    simdjson::dom::object members;
    if (!parsed || parsed->root.get_object().get(members) != simdjson::SUCCESS)
        return std::nullopt;
    ServerMessage message;
    message.m_fast = true;
    // Only ownership moves, not the document itself, so parsed->root and members stay valid for
    // the rest of the function.
    message.m_document = adopt(std::move(parsed->document));
    // The root element is kept as plain bytes, which envelope() turns back into an element. It
    // refers into the document, so it is good only as long as m_document is held.
    std::memcpy(message.m_root, &parsed->root, sizeof(parsed->root));
    for (const simdjson::dom::key_value_pair member : members) {
        if (!FastJson::keyReadsAlike(member.key))
            return std::nullopt;
        // Which of two equal keys counts is QJsonDocument's business.
        for (const Member &before : std::as_const(message.m_members)) {
            if (before.key == member.key)
                return std::nullopt;
        }
        Member read;
        read.key = member.key;
        std::string_view text;
        if (member.value.get_string().get(text) == simdjson::SUCCESS) {
            // Kept as UTF-8; textOf() converts it when somebody asks, so texts nobody reads cost
            // nothing.
            read.bytes = text;
        } else if (member.value.is_object() || member.value.is_array()) {
            // Read where it stands (member()), or made into the object when that is asked for.
            if (!FastJson::treeReadsAlike(member.value))
                return std::nullopt;
            read.nested = true;
        } else if (std::optional<QJsonValue> value = FastJson::scalar(member.value)) {
            read.value = std::move(*value);
        } else {
            // A number that came to zero.
            return std::nullopt;
        }
        message.m_members.append(std::move(read));
    }
    return message;
#else
    return std::nullopt;
#endif
}

ServerMessage::ServerMessage(QJsonObject object)
    : m_object(std::move(object))
{}

// The pool travels as shared_ptr<void>; the cast back is right because adopt() took it from the
// fast reader's own deleter. Without simdjson no document is ever created, so there is nothing to
// return.
void ServerMessage::DocumentReturn::operator()(
    [[maybe_unused]] simdjson::dom::document *document) const
{
#ifdef JIANGHU_HAVE_SIMDJSON
    using core::json::FastJson;
    FastJson::DocumentReturn{std::static_pointer_cast<FastJson::DocumentPool>(pool)}(document);
#endif
}

core::json::JsonElement ServerMessage::envelope() const
{
    if (m_fast)
        return core::json::JsonElement::fromFast(m_root, sizeof(m_root));
    return core::json::JsonElement(object());
}

// A message from QJsonDocument has its object from the start; a fast one builds it here once.
// Calling envelope() for nested members does not loop back, since only fast messages have members
// and those take its m_root branch.
const QJsonObject &ServerMessage::object() const
{
    if (!m_object) {
        QJsonObject object;
        for (const Member &member : m_members) {
            QJsonValue value = member.value;
            if (member.nested)
                value = envelope().value(member.key).toJsonValue();
            else if (member.isString())
                value = textOf(member);
            object.insert(QString(keyOf(member)), value);
        }
        m_object = std::move(object);
    }
    return *m_object;
}

// Latin-1 and UTF-8 agree only on ASCII, so this view is right only for such keys; parseFast()
// lets a key in only after keyReadsAlike().
QLatin1StringView ServerMessage::keyOf(const Member &member)
{
    return QLatin1StringView(member.key.data(), qsizetype(member.key.size()));
}

const QString &ServerMessage::textOf(const Member &member) const
{
    if (!member.text)
        member.text = core::json::stringFromUtf8(
            QByteArrayView(member.bytes.data(), qsizetype(member.bytes.size())));
    return *member.text;
}

// A message from QJsonDocument has no members, so this returns null for it, and callers take that
// as the sign to ask object().
const ServerMessage::Member *ServerMessage::find(const QString &key) const
{
    for (const Member &member : m_members) {
        if (keyOf(member) == key)
            return &member;
    }
    return nullptr;
}

// Only a string counts: {"code":"5"} gives "5", while {"code":5} and a missing code both give
// nothing, by either parser.
std::optional<QString> ServerMessage::code() const
{
    const QString key = QStringLiteral("code");
    if (!m_fast) {
        const QJsonValue code = object().value(key);
        if (!code.isString())
            return std::nullopt;
        return code.toString();
    }
    const Member *code = find(key);
    if (!code || !code->isString())
        return std::nullopt;
    return textOf(*code);
}

// Texts and scalars are answered from the members; a nested or missing one goes to the object's
// reader, which builds the full object.
QString ServerMessage::text(const QString &member) const
{
    if (const Member *read = find(member)) {
        if (read->isString())
            return textOf(*read);
        if (!read->nested)
            return core::json::textOf(read->value);
    }
    return core::json::text(object(), member);
}

QString ServerMessage::string(const QString &member) const
{
    if (const Member *read = find(member); read && read->isString())
        return textOf(*read);
    // The object's reader gives the fault, in the same words as for any other object.
    return core::json::string(object(), member);
}

bool ServerMessage::has(const QString &member) const
{
    return m_fast ? find(member) != nullptr : object().contains(member);
}

QJsonValue ServerMessage::dataJson() const
{
    if (!m_data) {
        const QString key = QStringLiteral("data");
        // The decoded bytes are what toUtf8() would give again: the fast reader takes no text
        // with a surrogate escape, and simdjson checks the rest is valid UTF-8.
        const Member *data = find(key);
        // fromRawData() copies nothing, so the bytes must stay in place during the parse; the
        // message's own document keeps them there.
        m_data = data && data->isString() ? core::json::parseUtf8(QByteArray::fromRawData(
                                                data->bytes.data(), qsizetype(data->bytes.size())))
                                          : core::json::dataJson(object());
    }
    return *m_data;
}

QJsonObject ServerMessage::dataObject() const
{
    return core::json::asObject(dataJson());
}

QJsonArray ServerMessage::dataArray() const
{
    return core::json::asArray(dataJson());
}

// Expects "data" to be a string that itself holds JSON: "{\"a\":1}" gives an element for the
// object with a = 1. The text comes from the member after a fast read, or from the object
// otherwise. When data is no string, or the fast parser declines it, dataJson() supplies the
// value.
const core::json::JsonElement &ServerMessage::data() const
{
    if (m_dataElement)
        return *m_dataElement;
#ifdef JIANGHU_HAVE_SIMDJSON
    using core::json::FastJson;
    // The same text dataJson() parses, as UTF-8.
    const Member *member = find(QStringLiteral("data"));
    std::optional<FastJson::ParsedData> parsed;
    if (member && member->isString()) {
        parsed = FastJson::forThisThread().parseData(
            QByteArrayView(member->bytes.data(), qsizetype(member->bytes.size())));
    } else if (!m_fast) {
        const QJsonValue data = object().value(QStringLiteral("data"));
        if (data.isString())
            parsed = FastJson::forThisThread().parseData(data.toString().toUtf8());
    }
    if (parsed) {
        // The element made next refers into this second document, so the message has to hold it as
        // long as m_dataElement.
        m_dataDocument = adopt(std::move(parsed->document));
        m_dataElement =
            core::json::JsonElement::fromFast(&parsed->root, sizeof(simdjson::dom::element));
        return *m_dataElement;
    }
#endif
    m_dataElement = core::json::JsonElement(dataJson());
    return *m_dataElement;
}
