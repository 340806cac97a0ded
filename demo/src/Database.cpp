// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

Q_LOGGING_CATEGORY(lcDatabase, "jianghu.demo.database")

namespace demo {

namespace {

// Atomic, so objects constructed on different threads still get different connection names. The
// first is jianghu-demo-0, the next jianghu-demo-1.
std::atomic<int> connectionCounter{0};

// Version 1: accounts with their characters, what they carry, their tasks and sect, and scripts.
const char *const kSchemaV1[] = {
    "CREATE TABLE accounts ("
    " user TEXT PRIMARY KEY NOT NULL,"
    " salt TEXT NOT NULL,"
    " hash TEXT NOT NULL)",
    "CREATE TABLE characters ("
    " user TEXT PRIMARY KEY NOT NULL REFERENCES accounts(user) ON DELETE CASCADE,"
    " name TEXT NOT NULL,"
    " name_key TEXT NOT NULL UNIQUE,"
    " sex TEXT NOT NULL,"
    " bili INTEGER NOT NULL, wuxing INTEGER NOT NULL, gengu INTEGER NOT NULL,"
    " shenfa INTEGER NOT NULL, xingge INTEGER NOT NULL,"
    " room TEXT NOT NULL,"
    " pot INTEGER NOT NULL, wins INTEGER NOT NULL,"
    " hp INTEGER NOT NULL, nei INTEGER NOT NULL, money INTEGER NOT NULL)",
    "CREATE TABLE inventory ("
    " user TEXT NOT NULL REFERENCES characters(user) ON DELETE CASCADE,"
    " item TEXT NOT NULL,"
    " count INTEGER NOT NULL CHECK (count > 0),"
    " PRIMARY KEY (user, item))",
    "CREATE TABLE task_progress ("
    " user TEXT NOT NULL REFERENCES characters(user) ON DELETE CASCADE,"
    " task TEXT NOT NULL,"
    " progress TEXT NOT NULL,"
    " PRIMARY KEY (user, task))",
    "CREATE TABLE sect_members ("
    " user TEXT PRIMARY KEY NOT NULL REFERENCES characters(user) ON DELETE CASCADE,"
    " sect TEXT NOT NULL)",
    // AUTOINCREMENT: the id of a deleted script is never handed out again.
    "CREATE TABLE scripts ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " user TEXT NOT NULL,"
    " name TEXT NOT NULL,"
    " info TEXT NOT NULL,"
    " cmds TEXT NOT NULL,"
    " status INTEGER NOT NULL CHECK (status IN (0, 1)),"
    " created TEXT NOT NULL,"
    " updated TEXT NOT NULL)",
    "CREATE INDEX scripts_by_user ON scripts (user, status)",
    // Old JSON files taken in, so a crash between the import and the rename cannot import twice.
    "CREATE TABLE imports (file TEXT PRIMARY KEY NOT NULL, at TEXT NOT NULL)",
};

} // namespace

Database::Database()
    : m_name(QStringLiteral("jianghu-demo-%1").arg(connectionCounter++))
{}

Database::~Database()
{
    {
        // The inner block destroys this handle before removeDatabase() runs, since Qt warns about
        // a connection that is still in use when it is removed. The false argument looks the
        // connection up without opening it.
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isValid())
            db.close();
    }
    // The name is registered by open(), so an object that was never opened has nothing to remove.
    if (QSqlDatabase::contains(m_name))
        QSqlDatabase::removeDatabase(m_name);
}

bool Database::isOpen() const
{
    // Before open() the lookup yields an invalid handle, which reports false here.
    return connection().isOpen();
}

// The error pointer must not be null: unlike transaction(), the failure paths here write to it
// unchecked.
bool Database::open(const QString &path, QString *error)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    if (!db.isValid()) {
        *error = QStringLiteral("the Qt SQLite driver is missing (install libqt6sql6-sqlite)");
        return false;
    }
    if (path.isEmpty()) {
        db.setDatabaseName(QStringLiteral(":memory:"));
    } else {
        QDir().mkpath(QFileInfo(path).absolutePath());
        // Password hashes live here: the file is the owner's alone, and SQLite gives its
        // journal files the same mode.
        QFile file(path);
        // Creating the file empty first lets the permissions be narrowed before SQLite writes
        // anything into it. SQLite accepts a zero-length file as a new database. An existing file
        // is not opened here, as WriteOnly would truncate it.
        if (!file.exists() && file.open(QIODevice::WriteOnly))
            file.close();
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        db.setDatabaseName(path);
    }
    // A statement that meets another connection's lock waits up to 2000 ms before it fails. The
    // option is read when the connection opens, so it has to be set before db.open().
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    if (!db.open()) {
        *error = QStringLiteral("%1: %2").arg(path, db.lastError().text());
        return false;
    }
    if (!path.isEmpty() && !exec(QStringLiteral("PRAGMA journal_mode=WAL"), error))
        return false;
    // FULL: a committed change survives a power cut too, not only a killed process.
    if (!exec(QStringLiteral("PRAGMA synchronous=FULL"), error) ||
        !exec(QStringLiteral("PRAGMA foreign_keys=ON"), error))
        return false;
    if (!migrate(error)) {
        *error = QStringLiteral("%1: %2").arg(path.isEmpty() ? QStringLiteral("database") : path,
                                              *error);
        return false;
    }
    return true;
}

bool Database::exec(const QString &statement, QString *error)
{
    QSqlQuery query(connection());
    if (!query.exec(statement)) {
        *error = query.lastError().text();
        return false;
    }
    return true;
}

bool Database::migrate(QString *error)
{
    QSqlQuery query(connection());
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        *error = query.lastError().text();
        return false;
    }
    const int version = query.value(0).toInt();
    // Ends the read, so that it is not still active when the migration asks for the write lock.
    query.finish();
    if (version == SchemaVersion)
        return true;
    if (version > SchemaVersion) {
        *error = QStringLiteral("schema version %1 is newer than this server's %2")
                     .arg(version)
                     .arg(SchemaVersion);
        return false;
    }
    // The tables and the new version number commit together. A new file reports version 0; if the
    // process dies halfway it still reports 0 and has no tables, so the next open starts again
    // from the beginning.
    return transaction(
        [this, version](QSqlDatabase &db) {
            QSqlQuery q(db);
            if (version < 1) {
                for (const char *statement : kSchemaV1) {
                    if (!q.exec(QString::fromLatin1(statement))) {
                        m_lastError = q.lastError().text();
                        return false;
                    }
                }
            }
            // Version 2 changes no table: accounts.hash may now hold an argon2id encoding, which
            // a server of version 1 would take for a wrong password, so it must refuse the file.
            // PRAGMA takes no bound values; the number is our own constant.
            return q.exec(QStringLiteral("PRAGMA user_version=%1").arg(SchemaVersion));
        },
        error);
}

// Failure here does not roll anything back by itself: the callback has to pass the false on to
// transaction().
bool Database::run(QSqlQuery &query)
{
    if (query.exec())
        return true;
    m_lastError = query.lastError().text();
    qCWarning(lcDatabase).noquote() << "statement failed:" << m_lastError;
    return false;
}

// Calls must not be nested, because SQLite refuses a BEGIN inside an open transaction. IMMEDIATE
// takes the write lock at the start, so waiting for another writer happens here and not halfway
// through the change.
bool Database::transaction(const std::function<bool(QSqlDatabase &)> &change, QString *error)
{
    QSqlDatabase db = connection();
    m_lastError.clear();
    QSqlQuery begin(db);
    if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        const QString text = begin.lastError().text();
        qCWarning(lcDatabase) << "cannot begin a transaction:" << text;
        if (error)
            *error = text;
        return false;
    }
    // The commit is attempted only after change returned true; a failed commit takes the same path
    // as a failed change.
    if (change(db) && db.commit())
        return true;
    // Read before the rollback, which could replace the connection's last error. The text kept by
    // run() has priority because it names the statement that failed.
    const QString text = m_lastError.isEmpty() ? db.lastError().text() : m_lastError;
    db.rollback();
    if (error)
        *error = text;
    return false;
}

} // namespace demo
