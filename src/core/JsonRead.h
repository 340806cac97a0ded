// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/JsonElement.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// The reading rules for server payloads, in one place. Every reader throws
// core::MalformedMessage at the first fault.
namespace core::json {

// Parses JSON text whose top level is an object or an array.
QJsonValue parse(const QString &text);
QJsonValue parseUtf8(const QByteArray &text); // the same text as UTF-8
QJsonObject parseObject(const QString &text);
QJsonArray parseArray(const QString &text);

// The member, which must be present.
QJsonValue member(const QJsonObject &object, const QString &name);
QString string(const QJsonObject &object, const QString &name);     // must be a JSON string
QJsonObject object(const QJsonObject &object, const QString &name); // must be a JSON object
QJsonArray array(const QJsonObject &object, const QString &name);   // must be a JSON array
QJsonObject asObject(const QJsonValue &value);                      // must be a JSON object
QJsonArray asArray(const QJsonValue &value);                        // must be a JSON array

// The text form of a value: a string as it is, a number as people write it, true/false, an empty
// text for null, objects and arrays as compact JSON. A whole number within ±2^53, or one held as
// an integer, shows with all its digits; any other number in the shortest form that reads back
// the same (QLocale::FloatingPointShortest): 0.1 as "0.1", 1e17 as "100000000000000000".
QString textOf(const QJsonValue &value);

// A JSON string's decoded UTF-8 as QJsonDocument gives a string with an escape in it: unlike
// QString::fromUtf8(), a leading byte-order mark is kept as U+FEFF.
QString stringFromUtf8(QByteArrayView utf8);
QString text(const QJsonObject &object, const QString &name);

// The integer rule: a JSON number without a fraction, or a string of decimal digits with an
// optional minus sign, within the 32-bit signed range.
int toInt(const QJsonValue &value);
int integer(const QJsonObject &object, const QString &name);
// The null rule: JSON null, or the text "null" that some servers send in its place.
bool isNull(const QJsonValue &value);
// The same as integer(), except that a null (by the null rule) reads as 0.
int integerOrZero(const QJsonObject &object, const QString &name);

// Mapping onto plain records: member names are exact and case-sensitive, members a record does
// not declare are ignored, a declared member that is absent (or null) stays empty, and a value of
// another kind fails the whole mapping.
QString recordString(const QJsonObject &object, const QString &name);
QJsonArray recordList(const QJsonObject &object, const QString &name);

// The same readers for a "data" value read where it stands (ServerMessage::data()), with the same
// faults in the same words.
JsonElement member(const JsonElement &object, std::string_view name);
QString string(const JsonElement &object, std::string_view name);
JsonElement object(const JsonElement &object, std::string_view name);
JsonElement array(const JsonElement &object, std::string_view name);
JsonElement asObject(const JsonElement &value);
JsonElement asArray(const JsonElement &value);
QString textOf(const JsonElement &value);
QString text(const JsonElement &object, std::string_view name);
int toInt(const JsonElement &value);
int integer(const JsonElement &object, std::string_view name);
bool isNull(const JsonElement &value);
int integerOrZero(const JsonElement &object, std::string_view name);
QString recordString(const JsonElement &object, std::string_view name);
JsonElement recordList(const JsonElement &object, std::string_view name);

// The second parse of a "data" member that carries JSON text inside a string.
QJsonValue dataJson(const QJsonObject &message);

} // namespace core::json
