// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonValue>
#include <QString>

class QJsonArray;

// Frames as the game server writes them: a "code" and, for most codes, a "data" member that
// carries its payload's JSON text inside a string.
namespace frames {

// The value's JSON text, compact; a string stays as it is.
QString compact(const QJsonValue &value);

// A game message; the payload goes into "data" as its JSON text (a string as it is), and an
// undefined payload leaves "data" out.
QString game(const QString &code, const QJsonValue &payload = QJsonValue::Undefined);

// A message whose "data" is exactly the given value, for payloads that break the rules.
QString raw(const QString &code, const QJsonValue &data);

// A message with one member beside "code" (e.g. "msg" or "result").
QString with(const QString &code, const QString &member, const QJsonValue &value);

// A line of game text ("0"), with the command buttons of its row when there are any.
QString text(const QString &msg, const QJsonArray &buttons);
QString text(const QString &msg);

// JSON written with single quotes, so tests need no escapes; bad JSON ends the test run.
QJsonValue json(const char *singleQuoted);

// A small town on the world map: roads, water, hills and four places named 客栈 and a number.
QJsonArray smallTown();

} // namespace frames
