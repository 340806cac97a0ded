// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ServerMessage.h"

#include "core/FastJson.h"
#include "core/JsonRead.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <string_view>

std::optional<ServerMessage> ServerMessage::parse(const QString &frame)
{
    if (std::optional<ServerMessage> message = parseFast(frame))
        return message;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(frame.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return ServerMessage(doc.object());
}

std::optional<ServerMessage> ServerMessage::parseFast([[maybe_unused]] const QString &frame)
{
#ifdef JIANGHU_HAVE_SIMDJSON
    using core::json::FastJson;
    const std::optional<simdjson::dom::element> root = FastJson::forThisThread().parse(frame);
    simdjson::dom::object members;
    if (!root || root->get_object().get(members) != simdjson::SUCCESS)
        return std::nullopt;
    ServerMessage message;
    message.m_fast = true;
    // Room for every key and string at once, which in UTF-8 take at most three bytes a unit;
    // large frames (maps) grow it as they go instead.
    if (frame.size() < 32 * 1024)
        message.m_utf8.reserve(3 * frame.size());
    const auto keep = [&message](std::string_view bytes) {
        const qsizetype at = message.m_utf8.size();
        message.m_utf8.append(bytes.data(), qsizetype(bytes.size()));
        return at;
    };
    for (const simdjson::dom::key_value_pair member : members) {
        if (!FastJson::keyReadsAlike(member.key))
            return std::nullopt;
        // Which of two equal keys counts is QJsonDocument's business.
        for (const Member &before : std::as_const(message.m_members)) {
            if (message.keyOf(before) ==
                QLatin1StringView(member.key.data(), qsizetype(member.key.size())))
                return std::nullopt;
        }
        Member read;
        read.keySize = qsizetype(member.key.size());
        read.keyAt = keep(member.key);
        std::string_view text;
        if (member.value.get_string().get(text) == simdjson::SUCCESS) {
            read.textSize = qsizetype(text.size());
            read.textAt = keep(text);
        } else if (std::optional<QJsonValue> value = FastJson::scalar(member.value)) {
            read.value = std::move(*value);
        } else {
            // A nested member, whose tree QJsonDocument makes faster than QJsonObject::insert()
            // would, or a number that came to zero.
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

const QJsonObject &ServerMessage::object() const
{
    if (!m_object) {
        QJsonObject object;
        for (const Member &member : m_members)
            object.insert(QString(keyOf(member)),
                          member.isString() ? QJsonValue(textOf(member)) : member.value);
        m_object = std::move(object);
    }
    return *m_object;
}

QLatin1StringView ServerMessage::keyOf(const Member &member) const
{
    return QLatin1StringView(m_utf8.constData() + member.keyAt, member.keySize);
}

QByteArray ServerMessage::bytesOf(const Member &member) const
{
    return QByteArray::fromRawData(m_utf8.constData() + member.textAt, member.textSize);
}

const QString &ServerMessage::textOf(const Member &member) const
{
    if (!member.text)
        member.text = core::json::stringFromUtf8(
            QByteArrayView(m_utf8.constData() + member.textAt, member.textSize));
    return *member.text;
}

const ServerMessage::Member *ServerMessage::find(const QString &key) const
{
    for (const Member &member : m_members) {
        if (keyOf(member) == key)
            return &member;
    }
    return nullptr;
}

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

QString ServerMessage::text(const QString &member) const
{
    if (const Member *read = find(member))
        return read->isString() ? textOf(*read) : core::json::textOf(read->value);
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
        m_data = data && data->isString() ? core::json::parseUtf8(bytesOf(*data))
                                          : core::json::dataJson(object());
    }
    return *m_data;
}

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
            QByteArrayView(m_utf8.constData() + member->textAt, member->textSize));
    } else if (!m_fast) {
        const QJsonValue data = object().value(QStringLiteral("data"));
        if (data.isString())
            parsed = FastJson::forThisThread().parseData(data.toString().toUtf8());
    }
    if (parsed) {
        m_dataDocument.reset(parsed->document.release());
        m_dataElement =
            core::json::JsonElement::fromFast(&parsed->root, sizeof(simdjson::dom::element));
        return *m_dataElement;
    }
#endif
    m_dataElement = core::json::JsonElement(dataJson());
    return *m_dataElement;
}

void ServerMessage::DocumentReturn::operator()(
    [[maybe_unused]] simdjson::dom::document *document) const
{
#ifdef JIANGHU_HAVE_SIMDJSON
    core::json::FastJson::DocumentReturn()(document);
#endif
}

QJsonObject ServerMessage::dataObject() const
{
    return core::json::asObject(dataJson());
}

QJsonArray ServerMessage::dataArray() const
{
    return core::json::asArray(dataJson());
}
