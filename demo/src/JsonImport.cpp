// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "JsonImport.h"

#include "Database.h"
#include "PrivateJsonFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSqlQuery>

// Moves a JSON file's contents into the database once. The caller's rows function does the
// inserting, while run supplies the parsed object, the transaction and a record in the imports
// table under the bare file name. A missing file counts as success, and an imported one is renamed
// out of the way.
Q_DECLARE_LOGGING_CATEGORY(lcDatabase)

namespace demo::JsonImport {

namespace {

bool alreadyImported(Database &db, const QString &name)
{
    QSqlQuery q(db.connection());
    q.prepare(QStringLiteral("SELECT 1 FROM imports WHERE file = ?"));
    q.bindValue(0, name);
    return db.run(q) && q.next();
}

// Existing names are skipped so that an earlier set-aside file is kept: ".imported", then
// ".imported.2", then ".imported.3". A failed rename is only logged.
void setAside(const QString &path)
{
    QString target = path + QStringLiteral(".imported");
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = path + QStringLiteral(".imported.%1").arg(n);
    if (QFile::rename(path, target))
        qCInfo(lcDatabase).noquote() << "imported" << path << "and renamed it to" << target;
    else
        qCWarning(lcDatabase).noquote() << "imported" << path << "but cannot rename it";
}

} // namespace

bool run(Database &db, const QString &path, QString *error, const Rows &rows)
{
    if (!QFileInfo::exists(path))
        return true;
    const QString name = QFileInfo(path).fileName();
    // Covers a file whose rename failed after an earlier import: its rows are not inserted again,
    // only the rename is retried.
    if (alreadyImported(db, name)) {
        setAside(path);
        return true;
    }
    const std::optional<QJsonObject> stored = PrivateJsonFile::read(path, error);
    if (!stored)
        return false;
    QString problem;
    const bool done = db.transaction(
        [&](QSqlDatabase &sql) {
            if (!rows(sql, *stored, &problem))
                return false;
            // The mark belongs to the same transaction as the rows, so a failure to write it fails
            // the import too.
            QSqlQuery mark(sql);
            mark.prepare(QStringLiteral("INSERT INTO imports (file, at) VALUES (?, ?)"));
            mark.bindValue(0, name);
            mark.bindValue(1, QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
            return db.run(mark);
        },
        error);
    if (!done) {
        // A reason given by rows wins over the transaction's own error, which gets the path put in
        // front.
        if (!problem.isEmpty())
            *error = problem;
        else
            *error = QStringLiteral("%1: %2").arg(path, *error);
        return false;
    }
    // Renaming waits until the transaction has succeeded; after a failure the file keeps its name
    // and the next run tries it again.
    setAside(path);
    return true;
}

} // namespace demo::JsonImport
