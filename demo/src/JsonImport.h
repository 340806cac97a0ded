// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QSqlDatabase>
#include <QString>

#include <functional>

namespace demo {

class Database;

// Takes the JSON file of an older server into the database once: the rows go in with a mark of
// the import in one transaction, then the file is renamed to "<name>.imported". A file already
// marked (a crash came between the two steps) is only renamed.
namespace JsonImport {

using Rows = std::function<bool(QSqlDatabase &, const QJsonObject &, QString *problem)>;

// True when there is no such file or it was taken in; false with *error otherwise, and the file
// then stays where it is.
bool run(Database &db, const QString &path, QString *error, const Rows &rows);

} // namespace JsonImport
} // namespace demo
