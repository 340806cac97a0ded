#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QString>

namespace demo {

// Builders of the server message, one JSON object per WebSocket text message.
class Messages
{
public:
    // Code "0": game text, optionally with a row of {"name","cmd"} buttons.
    static QString text(const QString &msg);
    static QString text(const QString &msg, const QJsonArray &buttons);
    // A code without payload.
    static QString bare(const QString &code);
    // "data" used as plain text ("201", "mapName", "mapInfo", "remove").
    static QString plain(const QString &code, const QString &data);
    // "data" holding the JSON text of payload, encoded a second time.
    static QString json(const QString &code, const QJsonValue &payload);
    static QJsonArray buttons(std::initializer_list<std::pair<QString, QString>> nameCmd);
};

} // namespace demo
