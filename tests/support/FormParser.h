// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

namespace testsupport {

// Reads a URL-encoded form body or query string the way common server frameworks do: split on
// "&" and the first "=", then percent-decode as UTF-8 with "+" read as a blank. Order and repeated
// names are kept.
class FormParser
{
public:
    using Fields = QList<QPair<QString, QString>>;

    static Fields parse(const QByteArray &encoded);
    // The query string of url exactly as it travelled.
    static Fields parseQuery(const QUrl &url);
    // The first value of name, or a null QString when name is absent.
    static QString value(const Fields &fields, const QString &name);
    static bool contains(const Fields &fields, const QString &name);
};

} // namespace testsupport
