// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/JsonRead.h"

#include "core/MalformedMessage.h"

#include <QCborValue>
#include <QJsonDocument>
#include <QLatin1StringView>
#include <QLocale>
#include <QStringDecoder>

#include <cmath>
#include <limits>

namespace core::json {

namespace {
// Every refusal in this file leaves through here as a MalformedMessage. Being noreturn, it lets a
// function that returns a value end on a call to it.
[[noreturn]] void fail(const QString &reason)
{
    throw MalformedMessage(reason);
}

// Tries the exact integer first, then a double that is whole, then the general form. 12 gives
// "12", -0.0 gives "0", 1.5 gives "1.5" and 1e20 gives "1e+20".
QString numberText(const QJsonValue &number)
{
    // Both readers hold a whole number within qint64 as an integer, with the digits JSON wrote.
    const QCborValue held = QCborValue::fromJsonValue(number);
    if (held.isInteger())
        return QString::number(held.toInteger());
    const double d = number.toDouble();
    double whole = 0;
    // Up to 2 to the 53rd a double holds every whole number exactly, so the digits are true. The
    // bound also keeps the cast within qint64, and it must be tested before the cast.
    if (std::modf(d, &whole) == 0.0 && std::abs(d) <= 0x1p53)
        return QString::number(qint64(d));
    // The C locale's form, whatever the player's locale.
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}
} // namespace

QJsonValue parse(const QString &text)
{
    return parseUtf8(text.toUtf8());
}

// Returns an object or an array and nothing else. Empty text is a parse error and throws like any
// other broken JSON.
QJsonValue parseUtf8(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        fail(QStringLiteral("not JSON: %1").arg(error.errorString()));
    if (doc.isObject())
        return doc.object();
    if (doc.isArray())
        return doc.array();
    fail(QStringLiteral("not an object or array"));
}

QJsonObject parseObject(const QString &text)
{
    return asObject(parse(text));
}

QJsonArray parseArray(const QString &text)
{
    return asArray(parse(text));
}

// Only absence fails. A member that is present with the value null is returned as Null, and the
// caller decides what that means.
QJsonValue member(const QJsonObject &object, const QString &name)
{
    const auto it = object.constFind(name);
    if (it == object.constEnd())
        fail(QStringLiteral("missing member \"%1\"").arg(name));
    return it.value();
}

QString string(const QJsonObject &object, const QString &name)
{
    const QJsonValue value = member(object, name);
    if (!value.isString())
        fail(QStringLiteral("member \"%1\" is not a string").arg(name));
    return value.toString();
}

QJsonObject object(const QJsonObject &object, const QString &name)
{
    // An absent member is reported by name, while one of the wrong type gets the general message
    // of asObject().
    return asObject(member(object, name));
}

QJsonArray array(const QJsonObject &object, const QString &name)
{
    const QJsonValue value = member(object, name);
    if (!value.isArray())
        fail(QStringLiteral("member \"%1\" is not an array").arg(name));
    return value.toArray();
}

QJsonObject asObject(const QJsonValue &value)
{
    if (!value.isObject())
        fail(QStringLiteral("not a JSON object"));
    return value.toObject();
}

QJsonArray asArray(const QJsonValue &value)
{
    if (!value.isArray())
        fail(QStringLiteral("not a JSON array"));
    return value.toArray();
}

// Never throws. Null and Undefined give an empty string, so a caller cannot tell them from a
// member that holds "". Objects and arrays come back as JSON without added whitespace.
QString textOf(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        return numberText(value);
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return {};
}

QString stringFromUtf8(QByteArrayView utf8)
{
    // QString::fromUtf8() drops a leading byte order mark, so only text that starts with one needs
    // the decoder. The bytes EF BB BF 41 become two characters, U+FEFF and "A", and not just "A".
    if (!utf8.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(utf8);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
}

QString text(const QJsonObject &object, const QString &name)
{
    return textOf(member(object, name));
}

// Takes a number or a string of digits: 12, 12.0 and "12" all give 12. Booleans, null, arrays and
// objects throw.
int toInt(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double d = value.toDouble();
        double whole = 0;
        // The range must be checked before the cast, since converting a double outside int's range
        // is undefined behaviour. 12.5 and 2147483648 both throw.
        if (std::modf(d, &whole) != 0.0 || d < std::numeric_limits<int>::min() ||
            d > std::numeric_limits<int>::max())
            fail(QStringLiteral("not a 32-bit integer"));
        return int(d);
    }
    if (value.isString()) {
        const QString s = value.toString();
        const qsizetype start = s.startsWith(u'-') ? 1 : 0;
        // QString::toInt() alone would also take "+7" and " 7 ", so the characters are checked
        // first. Requiring more than the sign refuses "" and "-".
        bool digits = s.size() > start;
        for (qsizetype i = start; i < s.size() && digits; ++i)
            digits = s.at(i) >= u'0' && s.at(i) <= u'9';
        bool ok = false;
        // ok stays false when the characters were refused and turns false when the number
        // overflows, so one test covers both "1x" and "2147483648".
        const int result = digits ? s.toInt(&ok, 10) : 0;
        if (!ok)
            fail(QStringLiteral("not a 32-bit integer"));
        return result;
    }
    fail(QStringLiteral("not an integer"));
}

int integer(const QJsonObject &object, const QString &name)
{
    return toInt(member(object, name));
}

// The text "null" counts as null too, in exactly that spelling. Undefined does not.
bool isNull(const QJsonValue &value)
{
    return value.isNull() || (value.isString() && value.toString() == QLatin1String("null"));
}

// Lenient about null only: null or "null" gives 0, but an absent member throws, and so does an
// empty string.
int integerOrZero(const QJsonObject &object, const QString &name)
{
    const QJsonValue value = member(object, name);
    return isNull(value) ? 0 : toInt(value);
}

// Unlike string(), this accepts an absent or null member and gives an empty string. The text
// "null" is returned as it stands, because isNull() is not used here.
QString recordString(const QJsonObject &object, const QString &name)
{
    const QJsonValue value = object.value(name);
    if (value.isUndefined() || value.isNull())
        return {};
    if (!value.isString())
        fail(QStringLiteral("record member \"%1\" is not a string").arg(name));
    return value.toString();
}

// An absent or null list reads as empty. The items themselves are not checked.
QJsonArray recordList(const QJsonObject &object, const QString &name)
{
    const QJsonValue value = object.value(name);
    if (value.isUndefined() || value.isNull())
        return {};
    if (!value.isArray())
        fail(QStringLiteral("record member \"%1\" is not a list").arg(name));
    return value.toArray();
}

namespace {
QString nameOf(std::string_view name)
{
    // A string_view need not end in a zero byte, so its length is passed along.
    return QLatin1StringView(name.data(), qsizetype(name.size()));
}
} // namespace

// From here on the readers repeat the rules above for JsonElement. value() also gives Undefined
// when its element is no object, so that case is reported as a missing member too.
JsonElement member(const JsonElement &object, std::string_view name)
{
    JsonElement value = object.value(name);
    if (value.isUndefined())
        fail(QStringLiteral("missing member \"%1\"").arg(nameOf(name)));
    return value;
}

QString string(const JsonElement &object, std::string_view name)
{
    const JsonElement value = member(object, name);
    if (value.type() != QJsonValue::String)
        fail(QStringLiteral("member \"%1\" is not a string").arg(nameOf(name)));
    return value.toString();
}

// The result is still a place in the message's document, not a copy, so it must not outlive the
// message.
JsonElement object(const JsonElement &object, std::string_view name)
{
    return asObject(member(object, name));
}

JsonElement array(const JsonElement &object, std::string_view name)
{
    JsonElement value = member(object, name);
    if (!value.isArray())
        fail(QStringLiteral("member \"%1\" is not an array").arg(nameOf(name)));
    return value;
}

JsonElement asObject(const JsonElement &value)
{
    if (!value.isObject())
        fail(QStringLiteral("not a JSON object"));
    return value;
}

JsonElement asArray(const JsonElement &value)
{
    if (!value.isArray())
        fail(QStringLiteral("not a JSON array"));
    return value;
}

QString textOf(const JsonElement &value)
{
    if (value.type() == QJsonValue::String)
        return value.toString();
    // Everything but a string goes through the QJsonValue reader, so numbers get the same text
    // from either source. An object or array is built as a tree first.
    return textOf(value.toJsonValue());
}

QString text(const JsonElement &object, std::string_view name)
{
    return textOf(member(object, name));
}

int toInt(const JsonElement &value)
{
    return toInt(value.toJsonValue());
}

int integer(const JsonElement &object, std::string_view name)
{
    return toInt(member(object, name));
}

bool isNull(const JsonElement &value)
{
    return isNull(value.toJsonValue());
}

int integerOrZero(const JsonElement &object, std::string_view name)
{
    // Converted once, then used for both the null test and the number.
    const QJsonValue value = member(object, name).toJsonValue();
    return isNull(value) ? 0 : toInt(value);
}

QString recordString(const JsonElement &object, std::string_view name)
{
    const JsonElement value = object.value(name);
    if (value.isUndefined() || value.type() == QJsonValue::Null)
        return {};
    if (value.type() != QJsonValue::String)
        fail(QStringLiteral("record member \"%1\" is not a string").arg(nameOf(name)));
    return value.toString();
}

JsonElement recordList(const JsonElement &object, std::string_view name)
{
    JsonElement value = object.value(name);
    // Gives an empty array and not a default element, so isArray() holds for whatever this
    // function returns and a loop over items() simply does nothing.
    if (value.isUndefined() || value.type() == QJsonValue::Null)
        return JsonElement(QJsonArray());
    if (!value.isArray())
        fail(QStringLiteral("record member \"%1\" is not a list").arg(nameOf(name)));
    return value;
}

// The "data" member is a string that itself holds JSON, so it is parsed a second time: "{\"a\":1}"
// gives an object with the member a. An object placed there directly throws, and so does an empty
// string.
QJsonValue dataJson(const QJsonObject &message)
{
    return parse(string(message, QStringLiteral("data")));
}

} // namespace core::json
