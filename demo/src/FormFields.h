// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace demo {

// A URL-encoded form body or query string, read the way common web servers do: split on "&" and
// the first "=", "+" is a blank, then percent-decoding as UTF-8.
class FormFields
{
public:
    static FormFields parse(const QByteArray &encoded);

    // The first value of name; a null QString when absent.
    QString value(const QString &name) const;
    bool contains(const QString &name) const;

private:
    QList<QPair<QString, QString>> m_fields;
};

} // namespace demo
