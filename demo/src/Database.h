// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <functional>

namespace demo {

// The demo server's one SQLite file: opened in WAL mode, its schema brought to the current
// version on open, every change in a transaction of its own. A kill at any moment leaves the
// last committed change in place. An empty path opens a private in-memory database.
class Database
{
public:
    static constexpr int SchemaVersion = 2;

    Database();
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // False with *error when the file cannot be opened or was written by a newer server.
    bool open(const QString &path, QString *error);
    bool isOpen() const;

    QSqlDatabase connection() const { return QSqlDatabase::database(m_name, false); }

    // Runs change inside one IMMEDIATE transaction: committed when it returns true, rolled back
    // when it returns false or a statement fails. False with *error when nothing was stored.
    bool transaction(const std::function<bool(QSqlDatabase &)> &change, QString *error = nullptr);
    // Runs a prepared query; on failure logs it and keeps the error for transaction() to report.
    bool run(QSqlQuery &query);

private:
    bool exec(const QString &statement, QString *error);
    bool migrate(QString *error);

    QString m_name;
    QString m_lastError;
};

} // namespace demo
