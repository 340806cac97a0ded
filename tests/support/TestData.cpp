// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestData.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtGlobal>

namespace testdata {

// Turns the name of a test data file into its path and its parsed JSON, ending the run when the
// file cannot be opened or parsed.
QString path(const QString &name)
{
    // JIANGHU_TEST_DATA has to be a string literal, since it is joined to the slash at compile
    // time.
    return QStringLiteral(JIANGHU_TEST_DATA "/") + name;
}

QJsonValue json(const QString &name)
{
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("test data %s: %s", qPrintable(file.fileName()), qPrintable(file.errorString()));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    // An empty array or object is not a null document and is returned as it is.
    if (doc.isNull())
        qFatal("test data %s: %s", qPrintable(file.fileName()), qPrintable(error.errorString()));
    return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
}

} // namespace testdata
