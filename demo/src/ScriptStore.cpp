// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptStore.h"

#include "Database.h"
#include "JsonImport.h"

#include <QDateTime>
#include <QJsonArray>
#include <QSqlQuery>

namespace demo {

namespace {

// SQLite stores a null QString as NULL; the columns want text.
QString text(const QString &value)
{
    return value.isNull() ? QStringLiteral("") : value;
}

QString now()
{
    // Local time with whole seconds, in a fixed-width form that also sorts as text.
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The order matters: fromRow reads these columns by position, find takes the name from position 2,
// and importJson binds its eight values in the same order. Change them all together.
const QString kColumns = QStringLiteral("id, user, name, info, cmds, status, created, updated");

// The query must stand on a valid row and must have selected kColumns.
ScriptStore::Script fromRow(const QSqlQuery &q)
{
    ScriptStore::Script s;
    s.id = QString::number(q.value(0).toLongLong());
    s.userName = q.value(1).toString();
    s.name = q.value(2).toString();
    s.info = q.value(3).toString();
    s.cmds = q.value(4).toString();
    s.status = q.value(5).toInt();
    s.createTime = q.value(6).toString();
    s.updateTime = q.value(7).toString();
    return s;
}

// Ids are decimal numbers; anything else names no script.
std::optional<qint64> idOf(const QString &text)
{
    // Eighteen digits always fit a qint64, whose largest value has nineteen, so the conversion
    // cannot overflow and importJson can add 1 to an id.
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    // Checking each digit also rules out signs and spaces, which toLongLong would accept. Leading
    // zeros pass, so "007" names script 7.
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    return text.toLongLong();
}

} // namespace

// createBy and updateBy repeat the owner, since a script stores no other user. Any status but
// Shared is labelled private.
QJsonObject ScriptStore::Script::toRecord() const
{
    return {{QLatin1String("id"), id},
            {QLatin1String("userName"), userName},
            {QLatin1String("name"), name},
            {QLatin1String("info"), info},
            {QLatin1String("cmds"), cmds},
            {QLatin1String("status"), status},
            {QLatin1String("createTime"), createTime},
            {QLatin1String("updateTime"), updateTime},
            {QLatin1String("createBy"), userName},
            {QLatin1String("updateBy"), userName},
            {QLatin1String("sysOrgCode"), QString()},
            {QLatin1String("status_dictText"),
             status == Shared ? QStringLiteral("共享") : QStringLiteral("私有")}};
}

// Keeps a reference, so the database must outlive the store.
ScriptStore::ScriptStore(Database &db)
    : m_db(db)
{}

bool ScriptStore::importJson(const QString &path, QString *error)
{
    return JsonImport::run(
        m_db, path, error,
        [this, &path](QSqlDatabase &sql, const QJsonObject &stored, QString *problem) {
            // JSON numbers are doubles, hence the conversion. A file without nextId starts at 1,
            // and the loop raises the value as it meets higher ids.
            qint64 nextId = qint64(stored.value(QLatin1String("nextId")).toDouble(1));
            QSqlQuery q(sql);
            for (const QJsonValue &entry : stored.value(QLatin1String("scripts")).toArray()) {
                const QJsonObject o = entry.toObject();
                const auto id = idOf(o.value(QLatin1String("id")).toString());
                const QString user = o.value(QLatin1String("userName")).toString();
                // A missing or non-numeric status becomes -1 and fails the check below, so it does
                // not pass for Shared, which is 0.
                const int status = o.value(QLatin1String("status")).toInt(-1);
                if (!id || user.isEmpty() || (status != Shared && status != Private)) {
                    *problem = QStringLiteral(
                                   "%1: a script without a numeric id, an owner or a status 0/1")
                                   .arg(path);
                    return false;
                }
                // Keeps nextId above every id in the file: with nextId 5 and a script 9 it becomes
                // 10.
                nextId = qMax(nextId, *id + 1);
                // An id already in use (the file came late) gets a new one rather than being lost.
                q.prepare(QStringLiteral("SELECT 1 FROM scripts WHERE id = ?"));
                q.bindValue(0, *id);
                if (!m_db.run(q))
                    return false;
                const bool clash = q.next();
                // Ends the SELECT before the same query object is prepared again for the INSERT.
                q.finish();
                q.prepare(QStringLiteral("INSERT INTO scripts (") + kColumns +
                          QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
                // A null QVariant binds NULL, which lets SQLite assign a fresh id; otherwise the
                // script keeps the id from the file.
                q.bindValue(0, clash ? QVariant() : QVariant(*id));
                q.bindValue(1, user);
                q.bindValue(2, text(o.value(QLatin1String("name")).toString()));
                q.bindValue(3, text(o.value(QLatin1String("info")).toString()));
                q.bindValue(4, text(o.value(QLatin1String("cmds")).toString()));
                q.bindValue(5, status);
                q.bindValue(6, text(o.value(QLatin1String("createTime")).toString()));
                q.bindValue(7, text(o.value(QLatin1String("updateTime")).toString()));
                if (!m_db.run(q))
                    return false;
            }
            // Ids of scripts the old server deleted stay used.
            q.prepare(
                QStringLiteral("UPDATE sqlite_sequence SET seq = MAX(seq, ?) WHERE name = ?"));
            // seq holds the last id used, not the next one: nextId 10 stores 9, and the next
            // script gets 10. MAX keeps a higher value that is already there, for instance after a
            // clash was given a new id.
            q.bindValue(0, nextId - 1);
            q.bindValue(1, QStringLiteral("scripts"));
            if (!m_db.run(q))
                return false;
            // SQLite creates the table's row in sqlite_sequence with the first insert. If scripts
            // has never had a row, the UPDATE changes nothing and the row is inserted below.
            if (q.numRowsAffected() > 0)
                return true;
            q.prepare(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)"));
            q.bindValue(0, QStringLiteral("scripts"));
            q.bindValue(1, nextId - 1);
            return m_db.run(q);
        });
}

// Ignores case. "*剑*" looks for 剑 anywhere, "剑*" at the start, "*剑" at the end, and "剑" must be
// the whole name. A star inside the pattern, as in "a*b", is an ordinary character.
bool ScriptStore::matches(const QString &pattern, const QString &name)
{
    QString core = pattern;
    const bool anyStart = core.startsWith(u'*');
    if (anyStart)
        core.remove(0, 1);
    // Tested after the leading star is gone, so a lone "*" is not counted twice. It leaves an
    // empty core, which the next test sends to contains, and that is true for every name.
    const bool anyEnd = !core.isEmpty() && core.endsWith(u'*');
    if (anyEnd)
        core.chop(1);
    if (anyStart && (anyEnd || core.isEmpty()))
        return name.contains(core, Qt::CaseInsensitive);
    if (anyStart)
        return name.endsWith(core, Qt::CaseInsensitive);
    if (anyEnd)
        return name.startsWith(core, Qt::CaseInsensitive);
    return name.compare(core, Qt::CaseInsensitive) == 0;
}

// SQL narrows by status and owner; the name pattern is applied here row by row, because its rules
// live in matches.
QList<ScriptStore::Script> ScriptStore::find(const QString &pattern, int status,
                                             const QString &owner) const
{
    QSqlQuery q(m_db.connection());
    if (owner.isEmpty()) {
        q.prepare(QStringLiteral("SELECT ") + kColumns +
                  QStringLiteral(" FROM scripts WHERE status = ? ORDER BY id"));
        q.bindValue(0, status);
    } else {
        q.prepare(QStringLiteral("SELECT ") + kColumns +
                  QStringLiteral(" FROM scripts WHERE status = ? AND user = ? ORDER BY id"));
        q.bindValue(0, status);
        q.bindValue(1, owner);
    }
    QList<Script> found;
    // A failed query gives an empty list, which callers cannot tell from no match.
    if (!m_db.run(q))
        return found;
    while (q.next()) {
        if (matches(pattern, q.value(2).toString()))
            found.append(fromRow(q));
    }
    return found;
}

// A malformed id, a failed query and an absent row all give nullopt.
std::optional<ScriptStore::Script> ScriptStore::script(const QString &id) const
{
    const auto number = idOf(id);
    if (!number)
        return std::nullopt;
    QSqlQuery q(m_db.connection());
    q.prepare(QStringLiteral("SELECT ") + kColumns + QStringLiteral(" FROM scripts WHERE id = ?"));
    q.bindValue(0, *number);
    if (!m_db.run(q) || !q.next())
        return std::nullopt;
    return fromRow(q);
}

// COUNT(*) yields one row even for a user without scripts. A failed query also returns 0.
int ScriptStore::countOwnedBy(const QString &user) const
{
    QSqlQuery q(m_db.connection());
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM scripts WHERE user = ?"));
    q.bindValue(0, user);
    if (!m_db.run(q) || !q.next())
        return 0;
    return q.value(0).toInt();
}

// Takes the script by value and overwrites its id and times, so a caller may pass a copy of an
// existing script. Both times come from one now() call and are therefore equal on a new script.
std::optional<ScriptStore::Script> ScriptStore::add(Script script)
{
    script.createTime = now();
    script.updateTime = script.createTime;
    const bool stored = m_db.transaction([this, &script](QSqlDatabase &sql) {
        QSqlQuery q(sql);
        q.prepare(QStringLiteral("INSERT INTO scripts (user, name, info, cmds, status, created,"
                                 " updated) VALUES (?, ?, ?, ?, ?, ?, ?)"));
        q.bindValue(0, text(script.userName));
        q.bindValue(1, text(script.name));
        q.bindValue(2, text(script.info));
        q.bindValue(3, text(script.cmds));
        q.bindValue(4, script.status);
        q.bindValue(5, script.createTime);
        q.bindValue(6, script.updateTime);
        if (!m_db.run(q))
            return false;
        // Read from the query that did the insert, while it still exists; the returned script
        // carries this id.
        script.id = QString::number(q.lastInsertId().toLongLong());
        return true;
    });
    if (!stored)
        return std::nullopt;
    return script;
}

// The status is not checked here, so callers must pass Shared or Private. A malformed id returns
// false without starting a transaction. The number of changed rows is not looked at, so true does
// not prove that the script existed; ScriptApi looks it up first.
bool ScriptStore::setStatus(const QString &id, int status)
{
    const auto number = idOf(id);
    return number && m_db.transaction([this, &number, status](QSqlDatabase &sql) {
        QSqlQuery q(sql);
        q.prepare(QStringLiteral("UPDATE scripts SET status = ?, updated = ? WHERE id = ?"));
        q.bindValue(0, status);
        q.bindValue(1, now());
        q.bindValue(2, *number);
        return m_db.run(q);
    });
}

// Does not check ownership; ScriptApi::remove compares the owner before it calls this. As in
// setStatus, the result does not tell whether a row was there.
bool ScriptStore::remove(const QString &id)
{
    const auto number = idOf(id);
    return number && m_db.transaction([this, &number](QSqlDatabase &sql) {
        QSqlQuery q(sql);
        q.prepare(QStringLiteral("DELETE FROM scripts WHERE id = ?"));
        q.bindValue(0, *number);
        return m_db.run(q);
    });
}

} // namespace demo
