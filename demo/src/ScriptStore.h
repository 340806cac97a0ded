#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace demo {

// The players' automation scripts, in memory and written to one JSON file after every change.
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

    // An empty path keeps everything in memory.
    explicit ScriptStore(const QString &path = {});

    // Reads the file if there is one; false with *error when it exists but cannot be used.
    bool load(QString *error);

    // Scripts of the status whose names match the pattern: "*" at either end of it matches any
    // text there, so "*剑*" finds every name containing "剑" and "**" finds all. owner, when not
    // empty, keeps only that user's scripts. In the order they were added.
    QList<Script> find(const QString &pattern, int status, const QString &owner) const;
    std::optional<Script> script(const QString &id) const;

    // Assigns the id and the times; returns the stored script.
    Script add(Script script);
    void setStatus(const QString &id, int status);
    void remove(const QString &id);

    static bool matches(const QString &pattern, const QString &name);

private:
    void save() const;

    QString m_path;
    QList<Script> m_scripts;
    qint64 m_nextId = 1;
};

} // namespace demo
