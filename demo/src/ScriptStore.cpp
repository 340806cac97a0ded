#include "ScriptStore.h"

#include "PrivateJsonFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcScripts, "jianghu.demo.scripts")

namespace demo {

namespace {

QString now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QJsonObject toStored(const ScriptStore::Script &s)
{
    return {{QLatin1String("id"), s.id},
            {QLatin1String("userName"), s.userName},
            {QLatin1String("name"), s.name},
            {QLatin1String("info"), s.info},
            {QLatin1String("cmds"), s.cmds},
            {QLatin1String("status"), s.status},
            {QLatin1String("createTime"), s.createTime},
            {QLatin1String("updateTime"), s.updateTime}};
}

} // namespace

QJsonObject ScriptStore::Script::toRecord() const
{
    QJsonObject record = toStored(*this);
    record.insert(QLatin1String("createBy"), userName);
    record.insert(QLatin1String("updateBy"), userName);
    record.insert(QLatin1String("sysOrgCode"), QString());
    record.insert(QLatin1String("status_dictText"),
                  status == Shared ? QStringLiteral("共享") : QStringLiteral("私有"));
    return record;
}

ScriptStore::ScriptStore(const QString &path)
    : m_path(path)
{}

bool ScriptStore::load(QString *error)
{
    if (m_path.isEmpty())
        return true;
    const std::optional<QJsonObject> stored = PrivateJsonFile::read(m_path, error);
    if (!stored)
        return false;
    QList<Script> scripts;
    qint64 nextId = 1;
    for (const QJsonValue &entry : stored->value(QLatin1String("scripts")).toArray()) {
        const QJsonObject o = entry.toObject();
        Script s;
        s.id = o.value(QLatin1String("id")).toString();
        s.userName = o.value(QLatin1String("userName")).toString();
        s.name = o.value(QLatin1String("name")).toString();
        s.info = o.value(QLatin1String("info")).toString();
        s.cmds = o.value(QLatin1String("cmds")).toString();
        s.status = o.value(QLatin1String("status")).toInt(-1);
        s.createTime = o.value(QLatin1String("createTime")).toString();
        s.updateTime = o.value(QLatin1String("updateTime")).toString();
        bool numeric = false;
        const qint64 n = s.id.toLongLong(&numeric);
        if (!numeric || s.userName.isEmpty() || (s.status != Shared && s.status != Private)) {
            *error = QStringLiteral("%1: a script without a numeric id, an owner or a status 0/1")
                         .arg(m_path);
            return false;
        }
        nextId = qMax(nextId, n + 1);
        scripts.append(s);
    }
    m_scripts = scripts;
    // Ids of deleted scripts are never handed out again.
    m_nextId = qMax(nextId, qint64(stored->value(QLatin1String("nextId")).toDouble(1)));
    return true;
}

bool ScriptStore::matches(const QString &pattern, const QString &name)
{
    QString core = pattern;
    const bool anyStart = core.startsWith(u'*');
    if (anyStart)
        core.remove(0, 1);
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

QList<ScriptStore::Script> ScriptStore::find(const QString &pattern, int status,
                                             const QString &owner) const
{
    QList<Script> found;
    for (const Script &s : m_scripts) {
        if (s.status == status && (owner.isEmpty() || s.userName == owner) &&
            matches(pattern, s.name))
            found.append(s);
    }
    return found;
}

std::optional<ScriptStore::Script> ScriptStore::script(const QString &id) const
{
    for (const Script &s : m_scripts) {
        if (s.id == id)
            return s;
    }
    return std::nullopt;
}

ScriptStore::Script ScriptStore::add(Script script)
{
    script.id = QString::number(m_nextId++);
    script.createTime = now();
    script.updateTime = script.createTime;
    m_scripts.append(script);
    save();
    return script;
}

void ScriptStore::setStatus(const QString &id, int status)
{
    for (Script &s : m_scripts) {
        if (s.id == id) {
            s.status = status;
            s.updateTime = now();
            save();
            return;
        }
    }
}

void ScriptStore::remove(const QString &id)
{
    const auto removed = m_scripts.removeIf([&id](const Script &s) { return s.id == id; });
    if (removed > 0)
        save();
}

void ScriptStore::save() const
{
    if (m_path.isEmpty())
        return;
    QJsonArray scripts;
    for (const Script &s : m_scripts)
        scripts.append(toStored(s));
    QString error;
    if (!PrivateJsonFile::write(m_path,
                                QJsonObject{{QLatin1String("nextId"), double(m_nextId)},
                                            {QLatin1String("scripts"), scripts}},
                                &error))
        qCWarning(lcScripts) << "cannot write" << m_path << error;
}

} // namespace demo
