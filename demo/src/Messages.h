// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonArray>
#include <QJsonObject>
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
    // A row of log buttons on its own, under the line before it.
    static QString infoButton(const QJsonArray &buttons);
    // A dialog: type "1" input, "2" choices, "3" both, "4" text only. Choices are
    // {"text","cmds"}; "$text" in cmds stands for what the player types. Input kind
    // Digits asks the client for a field that takes digits only.
    enum class Input { Text, Digits };
    static QString alert(const QString &type, const QString &title, const QString &cmds = {},
                         const QJsonArray &choices = {}, Input input = Input::Text);
    static QJsonObject choice(const QString &text, const QString &cmds);
};

} // namespace demo
