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
    message.m_members.reserve(qsizetype(members.size()));
    for (const simdjson::dom::key_value_pair member : members) {
        Member read;
        read.key = QString::fromUtf8(member.key.data(), qsizetype(member.key.size()));
        // Which of two equal keys counts is QJsonDocument's business.
        if (!FastJson::sortsAlike(member.key) || message.find(read.key))
            return std::nullopt;
        std::string_view text;
        if (member.value.get_string().get(text) == simdjson::SUCCESS) {
            read.utf8 = QByteArray(text.data(), qsizetype(text.size()));
        } else if (std::optional<QJsonValue> value = FastJson::value(member.value)) {
            read.value = std::move(*value);
        } else {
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
            object.insert(member.key, member.isString() ? QJsonValue(member.text()) : member.value);
        m_object = std::move(object);
    }
    return *m_object;
}

const QString &ServerMessage::Member::text() const
{
    if (!string)
        string = QString::fromUtf8(utf8);
    return *string;
}

const ServerMessage::Member *ServerMessage::find(const QString &key) const
{
    for (const Member &member : m_members) {
        if (member.key == key)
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
    return code->text();
}

QString ServerMessage::text(const QString &member) const
{
    if (const Member *read = find(member))
        return read->isString() ? read->text() : core::json::textOf(read->value);
    return core::json::text(object(), member);
}

QString ServerMessage::string(const QString &member) const
{
    if (const Member *read = find(member); read && read->isString())
        return read->text();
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
        m_data = data && data->isString() ? core::json::parseUtf8(data->utf8)
                                          : core::json::parse(string(key));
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
