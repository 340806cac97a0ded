// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FormParser.h"

namespace testsupport {

namespace {

// Turns an encoded form body or query string into a list of name and value pairs. The text is
// split while still encoded and each half is decoded afterwards, so an escaped "&" or "=" stays
// part of its value. Lookups scan the list from the front.
QString decode(QByteArray part)
{
    // "+" is a blank in forms; a literal plus travels as "%2B".
    part.replace('+', ' ');
    return QUrl::fromPercentEncoding(part);
}

} // namespace

FormParser::Fields FormParser::parse(const QByteArray &encoded)
{
    Fields fields;
    if (encoded.isEmpty())
        return fields;
    for (const QByteArray &pair : encoded.split('&')) {
        if (pair.isEmpty())
            continue;
        const qsizetype eq = pair.indexOf('=');
        // Only the first "=" separates: "a=b=c" gives "a" and "b=c". Without one, the whole piece
        // is the name.
        const QByteArray name = eq < 0 ? pair : pair.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        fields.append({decode(name), decode(value)});
    }
    return fields;
}

FormParser::Fields FormParser::parseQuery(const QUrl &url)
{
    return parse(url.query(QUrl::FullyEncoded).toLatin1());
}

QString FormParser::value(const Fields &fields, const QString &name)
{
    for (const auto &[key, value] : fields) {
        // A null result is kept for an absent name, so a present but null value is returned as an
        // empty string.
        if (key == name)
            return value.isNull() ? QStringLiteral("") : value;
    }
    return {};
}

bool FormParser::contains(const Fields &fields, const QString &name)
{
    for (const auto &field : fields) {
        if (field.first == name)
            return true;
    }
    return false;
}

} // namespace testsupport
