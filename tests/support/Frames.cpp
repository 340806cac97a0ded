// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Frames.h"

#include "world/WorldMapPage.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtGlobal>

namespace frames {

namespace {

// Builds the JSON frames that tests feed to the client, along with sample payloads. The frame
// builders all end in message(), which writes an object as compact text. They differ in how the
// payload travels: game() first turns it into a string, while raw() and with() embed the JSON
// value itself.
QString message(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

QString compact(const QJsonValue &value)
{
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    if (value.isObject())
        return message(value.toObject());
    if (value.isString())
        return value.toString();
    // A scalar: its JSON text as an array element, without the brackets.
    const QString inArray = compact(QJsonArray{value});
    // The number 5 is written as "[5]"; dropping the first and last character leaves "5".
    return inArray.mid(1, inArray.size() - 2);
}

QString game(const QString &code, const QJsonValue &payload)
{
    if (payload.isUndefined())
        return message({{QStringLiteral("code"), code}});
    // The payload is JSON inside a string: {"a":1} travels as "data":"{\"a\":1}".
    return raw(code, compact(payload));
}

QString raw(const QString &code, const QJsonValue &data)
{
    return with(code, QStringLiteral("data"), data);
}

QString with(const QString &code, const QString &member, const QJsonValue &value)
{
    return message({{QStringLiteral("code"), code}, {member, value}});
}

QString text(const QString &msg, const QJsonArray &buttons)
{
    return message({{QStringLiteral("code"), QStringLiteral("0")},
                    {QStringLiteral("msg"), msg},
                    {QStringLiteral("data"), buttons}});
}

QString text(const QString &msg)
{
    return with(QStringLiteral("0"), QStringLiteral("msg"), msg);
}

QJsonValue json(const char *singleQuoted)
{
    QJsonParseError error;
    // Every single quote becomes a double one, so the text cannot contain an apostrophe. Text that
    // does not parse ends the test program.
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray(singleQuoted).replace('\'', '"'), &error);
    if (doc.isNull())
        qFatal("bad test JSON (%s): %s", qPrintable(error.errorString()), singleQuoted);
    return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
}

QJsonArray smallTown()
{
    QJsonArray cells;
    // Cells are listed row by row, so a cell's index is row * ColumnCount + col.
    for (int row = 0; row < 12; ++row) {
        for (int col = 0; col < world::WorldMapPage::ColumnCount; ++col) {
            const bool road = row == 3 || row == 9;
            const bool place = road && (col == 5 || col == 12);
            // The first match wins: row 3, column 5 is 1, the rest of row 3 is 2, and row 11 is 7
            // even in columns 0 and 1, which are 9 elsewhere off the roads.
            QJsonObject cell{{QStringLiteral("status"), place      ? 1
                                                        : road     ? 2
                                                        : row > 10 ? 7
                                                        : col < 2  ? 9
                                                                   : 0}};
            // Before the append, size() is this cell's own index, so each place gets a different
            // name.
            cell.insert(QStringLiteral("name"),
                        place ? QStringLiteral("客栈%1").arg(cells.size()) : QString());
            cell.insert(QStringLiteral("cmd"),
                        place ? QStringLiteral("goto %1-%2").arg(row).arg(col) : QString());
            cells.append(cell);
        }
    }
    return cells;
}

} // namespace frames
