#include "World.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace demo {

namespace {

// Reads a required non-empty string member; records the first fault.
QString text(const QJsonObject &o, const char *member, const QString &where, QString *error)
{
    const QJsonValue v = o.value(QLatin1String(member));
    if (!v.isString() || v.toString().trimmed().isEmpty()) {
        if (error->isEmpty())
            *error = QStringLiteral("%1: \"%2\" must be a non-empty string")
                         .arg(where, QLatin1String(member));
        return {};
    }
    return v.toString();
}

} // namespace

std::optional<World> World::fromFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    auto world = fromJson(file.readAll(), error);
    if (!world)
        *error = path + QStringLiteral(": ") + *error;
    return world;
}

std::optional<World> World::fromJson(const QByteArray &json, QString *error)
{
    error->clear();
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (!doc.isObject()) {
        *error = QStringLiteral("not a JSON object (%1 at offset %2)")
                     .arg(parseError.errorString())
                     .arg(parseError.offset);
        return std::nullopt;
    }
    const QJsonObject root = doc.object();
    World w;
    w.m_title = root.value(QLatin1String("title")).toString(QStringLiteral("江湖"));
    w.m_start = text(root, "start", QStringLiteral("world"), error);

    const QJsonArray rooms = root.value(QLatin1String("rooms")).toArray();
    if (rooms.isEmpty() && error->isEmpty())
        *error = QStringLiteral("world: \"rooms\" must be a non-empty array");
    for (const QJsonValue &value : rooms) {
        const QJsonObject o = value.toObject();
        Room r;
        r.id = text(o, "id", QStringLiteral("a room"), error);
        const QString where = QStringLiteral("room \"%1\"").arg(r.id);
        r.name = text(o, "name", where, error);
        r.desc = text(o, "desc", where, error);
        for (const QJsonValue &e : o.value(QLatin1String("exits")).toArray()) {
            const QJsonObject eo = e.toObject();
            Exit exit{text(eo, "cmd", where + QStringLiteral(", an exit"), error),
                      text(eo, "to", where + QStringLiteral(", an exit"), error),
                      eo.value(QLatin1String("name")).toString()};
            r.exits.append(exit);
        }
        if (w.m_roomIndex.contains(r.id) && error->isEmpty())
            *error = QStringLiteral("room \"%1\" is defined twice").arg(r.id);
        w.m_roomIndex.insert(r.id, w.m_rooms.size());
        w.m_rooms.append(r);
    }

    QSet<QString> occupantIds;
    for (const QJsonValue &value : root.value(QLatin1String("npcs")).toArray()) {
        const QJsonObject o = value.toObject();
        Npc n;
        n.id = text(o, "id", QStringLiteral("an npc"), error);
        const QString where = QStringLiteral("npc \"%1\"").arg(n.id);
        n.name = text(o, "name", where, error);
        n.room = text(o, "room", where, error);
        n.desc = text(o, "desc", where, error);
        for (const QJsonValue &t : o.value(QLatin1String("talk")).toArray())
            n.talk.append(t.toString());
        n.buttons = o.value(QLatin1String("buttons")).toArray();
        n.healer = o.value(QLatin1String("healer")).toBool();
        if (o.contains(QLatin1String("sparring"))) {
            const QJsonObject s = o.value(QLatin1String("sparring")).toObject();
            n.sparring = Sparring{s.value(QLatin1String("hp")).toInt(),
                                  s.value(QLatin1String("attack")).toInt(),
                                  s.value(QLatin1String("skill")).toString()};
            if ((n.sparring->hp <= 0 || n.sparring->attack <= 0) && error->isEmpty())
                *error = where + QStringLiteral(": sparring needs a positive hp and attack");
        }
        if (occupantIds.contains(n.id) && error->isEmpty())
            *error = QStringLiteral("id \"%1\" is used twice").arg(n.id);
        occupantIds.insert(n.id);
        w.m_npcs.append(n);
    }
    for (const QJsonValue &value : root.value(QLatin1String("items")).toArray()) {
        const QJsonObject o = value.toObject();
        Item i;
        i.id = text(o, "id", QStringLiteral("an item"), error);
        const QString where = QStringLiteral("item \"%1\"").arg(i.id);
        i.name = text(o, "name", where, error);
        i.room = text(o, "room", where, error);
        i.desc = text(o, "desc", where, error);
        if (occupantIds.contains(i.id) && error->isEmpty())
            *error = QStringLiteral("id \"%1\" is used twice").arg(i.id);
        occupantIds.insert(i.id);
        w.m_items.append(i);
    }
    if (!error->isEmpty())
        return std::nullopt;

    // Every reference must lead somewhere, so play never meets a dangling id.
    if (!w.room(w.m_start)) {
        *error = QStringLiteral("world: start room \"%1\" does not exist").arg(w.m_start);
        return std::nullopt;
    }
    for (const Room &r : std::as_const(w.m_rooms)) {
        for (const Exit &e : r.exits) {
            if (!w.room(e.to)) {
                *error = QStringLiteral("room \"%1\": exit \"%2\" leads to unknown room \"%3\"")
                             .arg(r.id, e.cmd, e.to);
                return std::nullopt;
            }
        }
    }
    for (const Npc &n : std::as_const(w.m_npcs)) {
        if (!w.room(n.room)) {
            *error = QStringLiteral("npc \"%1\" stands in unknown room \"%2\"").arg(n.id, n.room);
            return std::nullopt;
        }
    }
    for (const Item &i : std::as_const(w.m_items)) {
        if (!w.room(i.room)) {
            *error = QStringLiteral("item \"%1\" lies in unknown room \"%2\"").arg(i.id, i.room);
            return std::nullopt;
        }
    }
    return w;
}

const World::Room *World::room(const QString &id) const
{
    const auto it = m_roomIndex.constFind(id);
    return it == m_roomIndex.constEnd() ? nullptr : &m_rooms.at(*it);
}

const World::Npc *World::npc(const QString &id) const
{
    for (const Npc &n : m_npcs) {
        if (n.id == id)
            return &n;
    }
    return nullptr;
}

QList<const World::Npc *> World::npcsIn(const QString &room) const
{
    QList<const Npc *> out;
    for (const Npc &n : m_npcs) {
        if (n.room == room)
            out.append(&n);
    }
    return out;
}

QList<const World::Item *> World::itemsIn(const QString &room) const
{
    QList<const Item *> out;
    for (const Item &i : m_items) {
        if (i.room == room)
            out.append(&i);
    }
    return out;
}

bool World::isCompass(const QString &cmd)
{
    static const QSet<QString> cells{
        QStringLiteral("north"),       QStringLiteral("northup"),     QStringLiteral("northdown"),
        QStringLiteral("south"),       QStringLiteral("southup"),     QStringLiteral("southdown"),
        QStringLiteral("west"),        QStringLiteral("westup"),      QStringLiteral("westdown"),
        QStringLiteral("east"),        QStringLiteral("eastup"),      QStringLiteral("eastdown"),
        QStringLiteral("northeast"),   QStringLiteral("northeastup"), QStringLiteral("northwest"),
        QStringLiteral("northwestup"), QStringLiteral("southwest"),   QStringLiteral("southwestup"),
        QStringLiteral("southeast"),   QStringLiteral("southeastup")};
    return cells.contains(cmd);
}

} // namespace demo
