// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace demo {

// The JSON files older demo servers kept (password hashes, players' scripts), read once for the
// import into the database.
namespace PrivateJsonFile {

// The file's object; an empty object when the file does not exist; nullopt with *error when it
// cannot be read or is not a JSON object.
std::optional<QJsonObject> read(const QString &path, QString *error);

} // namespace PrivateJsonFile
} // namespace demo
