// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace demo {

class Database;

// The players' automation scripts in the server's database, one transaction per change.
class ScriptStore
{
public:
    enum Status { Shared = 0, Private = 1 };

    struct Script
    {
        QString id;
        QString userName;
        QString name;
        QString info;
        QString cmds;
        int status = Private;
        QString createTime;
        QString updateTime;

        // The record as the list answer carries it.
        QJsonObject toRecord() const;
    };

    explicit ScriptStore(Database &db);

    // Takes in a scripts.json of an older server once (ids kept) and renames it to *.imported;
    // false with *error when it exists but cannot be used.
    bool importJson(const QString &path, QString *error);

    // Scripts of the status whose names match the pattern: "*" at either end of it matches any
    // text there, so "*剑*" finds every name containing "剑" and "**" finds all. owner, when not
    // empty, keeps only that user's scripts. In the order they were added.
    QList<Script> find(const QString &pattern, int status, const QString &owner) const;
    std::optional<Script> script(const QString &id) const;
    // How many scripts, shared or private, the user owns.
    int countOwnedBy(const QString &user) const;

    // Assigns the id and the times; returns the stored script, nullopt when it was not stored.
    std::optional<Script> add(Script script);
    bool setStatus(const QString &id, int status);
    bool remove(const QString &id);

    static bool matches(const QString &pattern, const QString &name);

private:
    Database &m_db;
};

} // namespace demo
