// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Messages.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace demo {

namespace {

// Every message ends here as compact JSON with a "code" and, where needed, a "msg" or "data". The
// dialog and button-row builders hand their payload to json(), which turns it into a string and
// passes it through plain(), so the client has to parse "data" a second time. The small helpers
// for buttons and choices return only JSON pieces for use in those builders.
QString serialize(const QJsonObject &o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

} // namespace

QString Messages::text(const QString &msg)
{
    return serialize({{QLatin1String("code"), QLatin1String("0")}, {QLatin1String("msg"), msg}});
}

QString Messages::text(const QString &msg, const QJsonArray &buttons)
{
    // Here "data" is a real nested array, unlike the string that json() produces.
    return serialize({{QLatin1String("code"), QLatin1String("0")},
                      {QLatin1String("msg"), msg},
                      {QLatin1String("data"), buttons}});
}

QString Messages::bare(const QString &code)
{
    return serialize({{QLatin1String("code"), code}});
}

QString Messages::plain(const QString &code, const QString &data)
{
    return serialize({{QLatin1String("code"), code}, {QLatin1String("data"), data}});
}

QString Messages::json(const QString &code, const QJsonValue &payload)
{
    QByteArray inner;
    // Only arrays and objects survive: a number or string payload has no object form and would be
    // sent as {}. For example, code "hp" with payload {"a":1} gives
    // {"code":"hp","data":"{\"a\":1}"}.
    if (payload.isArray())
        inner = QJsonDocument(payload.toArray()).toJson(QJsonDocument::Compact);
    else
        inner = QJsonDocument(payload.toObject()).toJson(QJsonDocument::Compact);
    return plain(code, QString::fromUtf8(inner));
}

QJsonArray Messages::buttons(std::initializer_list<std::pair<QString, QString>> nameCmd)
{
    QJsonArray out;
    for (const auto &[name, cmd] : nameCmd)
        out.append(QJsonObject{{QLatin1String("name"), name}, {QLatin1String("cmd"), cmd}});
    return out;
}

QString Messages::infoButton(const QJsonArray &buttons)
{
    return json(QStringLiteral("infoButton"), buttons);
}

QString Messages::alert(const QString &type, const QString &title, const QString &cmds,
                        const QJsonArray &choices, Input input)
{
    QJsonObject o{{QLatin1String("type"), type}, {QLatin1String("title"), title}};
    if (input == Input::Digits)
        o.insert(QLatin1String("input"), QLatin1String("digits"));
    // Type "1" carries only cmds, "2" only buttonData and "3" both; with "4" both arguments are
    // ignored.
    if (type == QLatin1String("1") || type == QLatin1String("3"))
        o.insert(QLatin1String("cmds"), cmds);
    // The choices are a nested array inside the payload, not a string.
    if (type == QLatin1String("2") || type == QLatin1String("3"))
        o.insert(QLatin1String("buttonData"), choices);
    return json(QStringLiteral("alert"), o);
}

QJsonObject Messages::choice(const QString &text, const QString &cmds)
{
    return {{QLatin1String("text"), text}, {QLatin1String("cmds"), cmds}};
}

} // namespace demo
