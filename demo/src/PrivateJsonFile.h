#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace demo {

// A JSON object kept in a file that only its owner may read (it holds password hashes and
// players' scripts). Writes replace the file atomically.
namespace PrivateJsonFile {

// The file's object; an empty object when the file does not exist; nullopt with *error when it
// cannot be read or is not a JSON object.
std::optional<QJsonObject> read(const QString &path, QString *error);
// False with *error when the file cannot be written; the old file then stays as it was.
bool write(const QString &path, const QJsonObject &object, QString *error);

} // namespace PrivateJsonFile
} // namespace demo
