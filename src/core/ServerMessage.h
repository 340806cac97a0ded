#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// One message of the game server: a JSON object per text frame, named by its "code".
class ServerMessage
{
public:
    // nullopt for a frame that is not a JSON object; the dispatcher drops those.
    static std::optional<ServerMessage> parse(const QString &frame);

    explicit ServerMessage(QJsonObject object);

    const QJsonObject &object() const { return m_object; }
    // The "code" when it is a JSON string, else nullopt (a number or a missing code matches
    // nothing).
    std::optional<QString> code() const;

    // Readers that throw core::MalformedMessage at the first fault (see core/JsonRead.h).
    QString text(const QString &member) const; // the text form of a member
    // "data" is a string holding JSON text; parsed on the first call only, so several consumers
    // of one message share one parse.
    QJsonValue dataJson() const;
    bool has(const QString &member) const { return m_object.contains(member); }

private:
    QJsonObject m_object;
    mutable std::optional<QJsonValue> m_data;
};
