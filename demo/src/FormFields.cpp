// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormFields.h"

#include <QUrl>

namespace demo {

namespace {

// The order matters: "a+b%2Bc" becomes "a b+c". Decoding first would turn the escaped plus into a
// blank as well.
QString decode(QByteArray part)
{
    part.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(part));
}

} // namespace

FormFields FormFields::parse(const QByteArray &encoded)
{
    FormFields form;
    for (const QByteArray &pair : encoded.split('&')) {
        // Doubled or trailing separators, as in "a=1&&b=2&", add no field.
        if (pair.isEmpty())
            continue;
        const qsizetype eq = pair.indexOf('=');
        // A piece without "=" is a name with an empty value, while "a=b=c" gives the name "a" and
        // the value "b=c".
        const QByteArray key = eq < 0 ? pair : pair.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        // A value is never null once present, so "name=" differs from a missing name.
        QString decodedValue = decode(value);
        if (decodedValue.isNull())
            decodedValue = QLatin1String("");
        // Repeated names are all kept in order, which is why value() finds the first.
        form.m_fields.append({decode(key), decodedValue});
    }
    return form;
}

QString FormFields::value(const QString &name) const
{
    for (const auto &[key, value] : m_fields) {
        if (key == name)
            return value;
    }
    return {};
}

bool FormFields::contains(const QString &name) const
{
    for (const auto &field : m_fields) {
        if (field.first == name)
            return true;
    }
    return false;
}

} // namespace demo
