// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrivateJsonFile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

namespace demo::PrivateJsonFile {

// Reads a whole file into memory and returns its top-level JSON object, telling a missing file,
// which is no error, from one that cannot be opened or parsed.
std::optional<QJsonObject> read(const QString &path, QString *error)
{
    if (!QFileInfo::exists(path))
        return QJsonObject();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    // Catches syntax errors and an empty file, which leave a null document, as well as valid JSON
    // whose top level is an array.
    if (!doc.isObject()) {
        *error = QStringLiteral("%1: not a JSON object (%2)").arg(path, parseError.errorString());
        return std::nullopt;
    }
    return doc.object();
}

} // namespace demo::PrivateJsonFile
