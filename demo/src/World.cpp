// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "World.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace demo {

namespace {

// The world's lists are small and read in file order: a scan finds the first entry, or every
// entry, whose member equals the value.
template <typename T>
const T *firstWith(const QList<T> &list, QString T::*member, const QString &value)
{
    // The reference matters: the returned address must be that of the list's own element, not of a
    // loop copy. It stays good only while the list lives unchanged.
    for (const T &entry : list) {
        if (entry.*member == value)
            return &entry;
    }
    return nullptr;
}

// Collects addresses of the list's own elements, in list order, so callers copy no entries. No
// match gives an empty list, never null pointers.
template <typename T>
QList<const T *> allWith(const QList<T> &list, QString T::*member, const QString &value)
{
    QList<const T *> out;
    for (const T &entry : list) {
        if (entry.*member == value)
            out.append(&entry);
    }
    return out;
}

// Reads a required non-empty string member; records the first fault.
QString text(const QJsonObject &o, const char *member, const QString &where, QString *error)
{
    const QJsonValue v = o.value(QLatin1String(member));
    // Trimming serves only the test: a string of blanks is a fault, but an accepted value is
    // returned with its outer spaces intact. A missing member is undefined and so fails isString.
    if (!v.isString() || v.toString().trimmed().isEmpty()) {
        if (error->isEmpty())
            *error = QStringLiteral("%1: \"%2\" must be a non-empty string")
                         .arg(where, QLatin1String(member));
        return {};
    }
    return v.toString();
}

// A missing member and one that is not a string both read as empty, without a fault. References
// read this way are looked up later in check(), which skips the empty ones.
QString optionalText(const QJsonObject &o, const char *member)
{
    return o.value(QLatin1String(member)).toString();
}

// A missing member reads as 0; a negative or non-integer one is a fault.
int count(const QJsonObject &o, const char *member, const QString &where, QString *error)
{
    const QJsonValue v = o.value(QLatin1String(member));
    if (v.isUndefined())
        return 0;
    // toInt() gives 0 for a number that is not whole or does not fit an int, so 2.5 compares as
    // 2.5 against 0 and is refused, as is 3000000000. An explicit null is not undefined, so it
    // fails isDouble.
    if (!v.isDouble() || v.toDouble() < 0 || v.toDouble() != double(v.toInt())) {
        if (error->isEmpty())
            *error = QStringLiteral("%1: \"%2\" must be a whole number, 0 or more")
                         .arg(where, QLatin1String(member));
        return 0;
    }
    return v.toInt();
}

// Keeps the first message and drops later ones, because one bad entry often causes follow-up
// faults. Nothing stops here: parsing runs on, and the non-empty *error is what makes fromJson
// give up in the end.
void fault(QString *error, const QString &message)
{
    if (error->isEmpty())
        *error = message;
}

// Like the other parse functions, returns an entry even when a member was bad, with that member
// left empty or 0. The caller must look at *error before using the result.
World::Room parseRoom(const QJsonObject &o, QString *error)
{
    World::Room r;
    r.id = text(o, "id", QStringLiteral("a room"), error);
    // If the id itself was bad, this label has an empty name, but it is never shown: the id's
    // fault was recorded first.
    const QString where = QStringLiteral("room \"%1\"").arg(r.id);
    r.name = text(o, "name", where, error);
    r.area = optionalText(o, "area");
    r.desc = text(o, "desc", where, error);
    // A missing "exits" reads as an empty array, so a room without exits is allowed. An entry that
    // is not an object becomes an empty one and fails on "cmd".
    for (const QJsonValue &e : o.value(QLatin1String("exits")).toArray()) {
        const QJsonObject eo = e.toObject();
        // Fills Exit by position, so the order must match the struct's fields. Braces evaluate
        // from left to right, which makes a bad "cmd" the fault reported before a bad "to".
        r.exits.append({text(eo, "cmd", where + QStringLiteral(", an exit"), error),
                        text(eo, "to", where + QStringLiteral(", an exit"), error),
                        optionalText(eo, "name"), optionalText(eo, "guard")});
    }
    return r;
}

World::Npc parseNpc(const QJsonObject &o, QString *error)
{
    World::Npc n;
    n.id = text(o, "id", QStringLiteral("an npc"), error);
    const QString where = QStringLiteral("npc \"%1\"").arg(n.id);
    n.name = text(o, "name", where, error);
    n.room = text(o, "room", where, error);
    n.desc = text(o, "desc", where, error);
    // Lines are not checked: an element that is not a string is added as an empty line.
    for (const QJsonValue &t : o.value(QLatin1String("talk")).toArray())
        n.talk.append(t.toString());
    n.buttons = o.value(QLatin1String("buttons")).toArray();
    // The buttons stay as raw JSON, so the results of text() are dropped and the calls serve only
    // to record faults. as_const keeps the loop from detaching the shared array.
    for (const QJsonValue &b : std::as_const(n.buttons)) {
        text(b.toObject(), "name", where + QStringLiteral(", a button"), error);
        text(b.toObject(), "cmd", where + QStringLiteral(", a button"), error);
    }
    n.healer = o.value(QLatin1String("healer")).toBool();
    // The presence of the member, not its content, sets the optional. An empty "sparring" object
    // therefore sets it with hp and attack 0 and is refused just below.
    if (o.contains(QLatin1String("sparring"))) {
        const QJsonObject s = o.value(QLatin1String("sparring")).toObject();
        n.sparring = World::Sparring{count(s, "hp", where, error), count(s, "attack", where, error),
                                     optionalText(s, "skill"), count(s, "bounty", where, error)};
        if (n.sparring->hp <= 0 || n.sparring->attack <= 0)
            fault(error, where + QStringLiteral(": sparring needs a positive hp and attack"));
    }
    n.shop = optionalText(o, "shop");
    n.inn = count(o, "inn", where, error);
    for (const QJsonValue &s : o.value(QLatin1String("ferry")).toArray()) {
        const QJsonObject so = s.toObject();
        n.ferry.append({text(so, "name", where + QStringLiteral(", a ferry stop"), error),
                        text(so, "to", where + QStringLiteral(", a ferry stop"), error)});
    }
    n.fare = count(o, "fare", where, error);
    // An npc with this member can be named by an exit's "guard"; check() refuses an exit whose
    // guard lacks it. Password and prompt are required, the choices are not.
    if (o.contains(QLatin1String("guard"))) {
        const QJsonObject g = o.value(QLatin1String("guard")).toObject();
        World::Guard guard{text(g, "password", where, error), text(g, "prompt", where, error), {}};
        for (const QJsonValue &c : g.value(QLatin1String("choices")).toArray())
            guard.choices.append(c.toString());
        n.guard = guard;
    }
    // "wants" and "needs" may each be left out, while the flag to set and the text to say are
    // required.
    if (o.contains(QLatin1String("deal"))) {
        const QJsonObject d = o.value(QLatin1String("deal")).toObject();
        n.deal = World::Deal{optionalText(d, "wants"), optionalText(d, "needs"),
                             text(d, "flag", where, error), text(d, "text", where, error)};
    }
    n.sect = optionalText(o, "sect");
    return n;
}

World::Goods parseGoods(const QJsonObject &o, QString *error)
{
    World::Goods g;
    g.id = text(o, "id", QStringLiteral("goods"), error);
    const QString where = QStringLiteral("goods \"%1\"").arg(g.id);
    g.name = text(o, "name", where, error);
    g.price = count(o, "price", where, error);
    g.shop = optionalText(o, "shop");
    g.kind = text(o, "kind", where, error);
    g.info = text(o, "info", where, error);
    g.attack = count(o, "attack", where, error);
    g.defense = count(o, "defense", where, error);
    g.hp = count(o, "hp", where, error);
    g.nei = count(o, "nei", where, error);
    g.money = count(o, "money", where, error);
    const QJsonObject contains = o.value(QLatin1String("contains")).toObject();
    for (auto it = contains.begin(); it != contains.end(); ++it) {
        // toInt() gives 0 for anything but a whole number, so a count such as "two" or 1.5 is
        // refused together with 0 and negative ones.
        if (it.value().toInt() <= 0)
            fault(error, where + QStringLiteral(": \"contains\" needs positive counts"));
        g.contains.insert(it.key(), it.value().toInt());
    }
    static const QSet<QString> kinds{QStringLiteral("weapon"),   QStringLiteral("armor"),
                                     QStringLiteral("medicine"), QStringLiteral("gift"),
                                     QStringLiteral("letter"),   QStringLiteral("misc")};
    // An empty kind was already reported by text(). A new kind has to be added to the set above
    // before a world file can use it.
    if (!g.kind.isEmpty() && !kinds.contains(g.kind))
        fault(error, where + QStringLiteral(": unknown kind \"%1\"").arg(g.kind));
    return g;
}

World::Skill parseSkill(const QJsonObject &o, QString *error)
{
    World::Skill s;
    s.name = text(o, "name", QStringLiteral("a skill"), error);
    const QString where = QStringLiteral("skill \"%1\"").arg(s.name);
    s.type = text(o, "type", where, error);
    s.info = text(o, "info", where, error);
    s.start = count(o, "start", where, error);
    s.sect = optionalText(o, "sect");
    // Without this member the optional stays unset, which is how users of the skill tell that it
    // has no perform. An omitted "nei" makes the perform cost 0.
    if (o.contains(QLatin1String("perform"))) {
        const QJsonObject p = o.value(QLatin1String("perform")).toObject();
        s.perform = World::Perform{text(p, "cmd", where, error), text(p, "name", where, error),
                                   count(p, "nei", where, error)};
    }
    if (!s.type.isEmpty() && !World::skillTypes().contains(s.type))
        fault(error, where + QStringLiteral(": unknown type \"%1\"").arg(s.type));
    // With start 0 and no sect there would be no way to come by the skill. Start 0 with a sect
    // passes here, and check() then makes sure that the sect exists.
    if (s.start == 0 && s.sect.isEmpty())
        fault(error, where + QStringLiteral(": a skill nobody starts with needs a sect"));
    return s;
}

World::Sect parseSect(const QJsonObject &o, QString *error)
{
    World::Sect s;
    s.id = text(o, "id", QStringLiteral("a sect"), error);
    const QString where = QStringLiteral("sect \"%1\"").arg(s.id);
    s.name = text(o, "name", where, error);
    s.info = text(o, "info", where, error);
    s.home = text(o, "home", where, error);
    s.master = text(o, "master", where, error);
    s.skill = text(o, "skill", where, error);
    // Only collects the ids. They cannot be looked up until the whole file is read, so check()
    // does that.
    for (const QJsonValue &p : o.value(QLatin1String("people")).toArray())
        s.people.append(p.toString());
    return s;
}

World::Task parseTask(const QJsonObject &o, QString *error)
{
    World::Task t;
    t.id = text(o, "id", QStringLiteral("a task"), error);
    const QString where = QStringLiteral("task \"%1\"").arg(t.id);
    t.name = text(o, "name", where, error);
    t.info = text(o, "info", where, error);
    t.after = optionalText(o, "after");
    t.giver = optionalText(o, "giver");
    t.gives = optionalText(o, "gives");
    t.hint = text(o, "hint", where, error);
    const QJsonObject goal = o.value(QLatin1String("goal")).toObject();
    // With two known kinds the later one in this list wins, so "visit" plus "win" leaves a win
    // goal; the size test below then refuses it. A single unknown key leaves the kind empty and is
    // refused too.
    for (const char *kind : {"visit", "win", "have", "flag", "sect"}) {
        if (goal.contains(QLatin1String(kind)))
            t.goal = {QLatin1String(kind), goal.value(QLatin1String(kind)).toString()};
    }
    if (t.goal.kind.isEmpty() || goal.size() != 1)
        fault(error, where + QStringLiteral(": \"goal\" must name one of visit, win, have, flag, "
                                            "sect"));
    // Without a "reward" object both counts read as 0, so a task may pay nothing.
    const QJsonObject reward = o.value(QLatin1String("reward")).toObject();
    t.money = count(reward, "money", where, error);
    t.pot = count(reward, "pot", where, error);
    return t;
}

} // namespace

// check() holds the shop of each npc and of all goods against this list, so a new shop id must be
// added here before a world file can name it.
const QStringList &World::shopIds()
{
    static const QStringList ids{QStringLiteral("huodong"), QStringLiteral("tiejianpu"),
                                 QStringLiteral("yaopu"), QStringLiteral("zhahuopu")};
    return ids;
}

// parseSkill refuses a type that is not in this list, and the match is exact, so the strings here
// must equal those in the world file.
const QStringList &World::skillTypes()
{
    static const QStringList types{QStringLiteral("空手"), QStringLiteral("兵刃"),
                                   QStringLiteral("内功"), QStringLiteral("轻功"),
                                   QStringLiteral("招架"), QStringLiteral("知识")};
    return types;
}

// Puts the path in front of whatever fromJson reports, so the message tells which file is at
// fault. A file that cannot be opened gives the system's reason instead. error must not be null.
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
    // The helpers read a non-empty *error as "a fault was already found". Text left from an
    // earlier call would hide the new faults and get a good world refused.
    error->clear();
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    // Catches both broken JSON, where the document is null, and a valid document whose top level
    // is an array.
    if (!doc.isObject()) {
        *error = QStringLiteral("not a JSON object (%1 at offset %2)")
                     .arg(parseError.errorString())
                     .arg(parseError.offset);
        return std::nullopt;
    }
    const QJsonObject root = doc.object();
    World w;
    // The fallback serves a title that is missing or not a string; an empty string is kept as it
    // is.
    w.m_title = root.value(QLatin1String("title")).toString(QStringLiteral("江湖"));
    w.m_start = text(root, "start", QStringLiteral("world"), error);

    const QJsonArray rooms = root.value(QLatin1String("rooms")).toArray();
    // Of the lists only this one must have entries, since the start room has to be among them. The
    // others may be absent and then read as empty.
    if (rooms.isEmpty())
        fault(error, QStringLiteral("world: \"rooms\" must be a non-empty array"));
    for (const QJsonValue &value : rooms) {
        Room r = parseRoom(value.toObject(), error);
        if (w.m_roomIndex.contains(r.id))
            fault(error, QStringLiteral("room \"%1\" is defined twice").arg(r.id));
        // The size before the append is the position the room is about to get, so these two lines
        // must keep their order. Positions, unlike pointers, stay right when the list grows or the
        // World is copied.
        w.m_roomIndex.insert(r.id, w.m_rooms.size());
        w.m_rooms.append(r);
    }

    // Npcs and items share one set of ids, so an item may not carry the id of an npc, even in
    // another room.
    QSet<QString> occupantIds;
    const auto occupant = [&](const QString &id) {
        if (occupantIds.contains(id))
            fault(error, QStringLiteral("id \"%1\" is used twice").arg(id));
        occupantIds.insert(id);
    };
    for (const QJsonValue &value : root.value(QLatin1String("npcs")).toArray()) {
        w.m_npcs.append(parseNpc(value.toObject(), error));
        occupant(w.m_npcs.last().id);
    }
    for (const QJsonValue &value : root.value(QLatin1String("items")).toArray()) {
        const QJsonObject o = value.toObject();
        Item i;
        i.id = text(o, "id", QStringLiteral("an item"), error);
        const QString where = QStringLiteral("item \"%1\"").arg(i.id);
        i.name = text(o, "name", where, error);
        i.room = text(o, "room", where, error);
        i.desc = text(o, "desc", where, error);
        i.notice = optionalText(o, "notice");
        i.take = optionalText(o, "take");
        w.m_items.append(i);
        occupant(i.id);
    }
    // The key joins the kind and the id, so goods and a sect may both be called "x", while two
    // goods called "x" are a fault.
    QSet<QString> ids;
    const auto unique = [&](const QString &what, const QString &id) {
        if (ids.contains(what + id))
            fault(error, QStringLiteral("%1 \"%2\" is defined twice").arg(what, id));
        ids.insert(what + id);
    };
    for (const QJsonValue &value : root.value(QLatin1String("goods")).toArray()) {
        w.m_goods.append(parseGoods(value.toObject(), error));
        unique(QStringLiteral("goods"), w.m_goods.last().id);
    }
    for (const QJsonValue &value : root.value(QLatin1String("skills")).toArray()) {
        w.m_skills.append(parseSkill(value.toObject(), error));
        // Skills have no id: the name is their key, both here and in skill().
        unique(QStringLiteral("skill"), w.m_skills.last().name);
    }
    for (const QJsonValue &value : root.value(QLatin1String("sects")).toArray()) {
        w.m_sects.append(parseSect(value.toObject(), error));
        unique(QStringLiteral("sect"), w.m_sects.last().id);
    }
    for (const QJsonValue &value : root.value(QLatin1String("tasks")).toArray()) {
        w.m_tasks.append(parseTask(value.toObject(), error));
        unique(QStringLiteral("task"), w.m_tasks.last().id);
    }
    const QJsonObject map = root.value(QLatin1String("map")).toObject();
    for (const QJsonValue &row : map.value(QLatin1String("rows")).toArray())
        w.m_mapRows.append(row.toString());
    const QJsonObject places = map.value(QLatin1String("places")).toObject();
    for (auto it = places.begin(); it != places.end(); ++it) {
        // size() counts UTF-16 units, so a character that needs two of them is refused as well. An
        // empty key is refused before at(0) could touch it.
        if (it.key().size() != 1)
            fault(error,
                  QStringLiteral("map: place key \"%1\" must be one character").arg(it.key()));
        else
            w.m_places.insert(it.key().at(0), it.value().toString());
    }
    // A parse fault skips check(), whose findings would mostly echo the broken entry. In either
    // case the half-built world is dropped, so callers get a fully checked one or none.
    if (!error->isEmpty() || !w.check(error))
        return std::nullopt;
    return w;
}

// Every reference must lead somewhere, so play never meets a dangling id.
bool World::check(QString *error) const
{
    // This and the later tests run only after all lists are filled, so entries may refer to others
    // that come later in the file.
    if (!room(m_start))
        fault(error, QStringLiteral("world: start room \"%1\" does not exist").arg(m_start));
    for (const Room &r : m_rooms) {
        for (const Exit &e : r.exits) {
            if (!room(e.to))
                fault(error, QStringLiteral("room \"%1\": exit \"%2\" leads to unknown room \"%3\"")
                                 .arg(r.id, e.cmd, e.to));
            const Npc *guard = e.guard.isEmpty() ? nullptr : npc(e.guard);
            // Three things must hold for a named guard: the npc exists, it has guard data, and it
            // stands in the room the exit leaves from. The order of the tests keeps a null guard
            // from being dereferenced.
            if (!e.guard.isEmpty() && (!guard || !guard->guard || guard->room != r.id))
                fault(error, QStringLiteral("room \"%1\": exit \"%2\" is guarded by \"%3\", who "
                                            "is no guard in that room")
                                 .arg(r.id, e.cmd, e.guard));
        }
    }
    for (const Npc &n : m_npcs) {
        const QString where = QStringLiteral("npc \"%1\"").arg(n.id);
        if (!room(n.room))
            fault(error,
                  QStringLiteral("npc \"%1\" stands in unknown room \"%2\"").arg(n.id, n.room));
        if (!n.shop.isEmpty() && !shopIds().contains(n.shop))
            fault(error, where + QStringLiteral(": unknown shop \"%1\"").arg(n.shop));
        for (const Stop &s : n.ferry) {
            if (!room(s.to))
                fault(error, where + QStringLiteral(": ferry to unknown room \"%1\"").arg(s.to));
        }
        // "wants" names goods and must exist. The deal's flags are plain names with no list to
        // look them up in.
        if (n.deal && !n.deal->wants.isEmpty() && !goods(n.deal->wants))
            fault(error, where + QStringLiteral(": wants unknown goods \"%1\"").arg(n.deal->wants));
        if (!n.sect.isEmpty() && !sect(n.sect))
            fault(error, where + QStringLiteral(": unknown sect \"%1\"").arg(n.sect));
    }
    for (const Item &i : m_items) {
        if (!room(i.room))
            fault(error,
                  QStringLiteral("item \"%1\" lies in unknown room \"%2\"").arg(i.id, i.room));
        if (!i.take.isEmpty() && !goods(i.take))
            fault(error,
                  QStringLiteral("item \"%1\" gives unknown goods \"%2\"").arg(i.id, i.take));
    }
    for (const Goods &g : m_goods) {
        if (!g.shop.isEmpty() && !shopIds().contains(g.shop))
            fault(error, QStringLiteral("goods \"%1\": unknown shop \"%2\"").arg(g.id, g.shop));
        for (auto it = g.contains.begin(); it != g.contains.end(); ++it) {
            if (!goods(it.key()))
                fault(error, QStringLiteral("goods \"%1\" contains unknown goods \"%2\"")
                                 .arg(g.id, it.key()));
        }
    }
    for (const Skill &s : m_skills) {
        if (!s.sect.isEmpty() && !sect(s.sect))
            fault(error, QStringLiteral("skill \"%1\": unknown sect \"%2\"").arg(s.name, s.sect));
    }
    for (const Sect &s : m_sects) {
        const QString where = QStringLiteral("sect \"%1\"").arg(s.id);
        if (!room(s.home))
            fault(error, where + QStringLiteral(": unknown home \"%1\"").arg(s.home));
        const Npc *master = npc(s.master);
        // Sect and master must agree in both directions: the sect names the npc, and the npc names
        // that sect and stands in its home room. Moving a master in the world file therefore means
        // changing "home" as well.
        if (!master || master->room != s.home || master->sect != s.id)
            fault(error, where + QStringLiteral(": master \"%1\" must be of the sect and stand in "
                                                "its home")
                                     .arg(s.master));
        const Skill *taught = skill(s.skill);
        // The skill must name this sect in its own "sect" member; one that belongs to no sect or
        // to another is refused.
        if (!taught || taught->sect != s.id)
            fault(error,
                  where + QStringLiteral(": skill \"%1\" must be the sect's own").arg(s.skill));
        for (const QString &p : s.people) {
            if (!npc(p))
                fault(error, where + QStringLiteral(": unknown person \"%1\"").arg(p));
        }
    }
    for (const Task &t : m_tasks) {
        const QString where = QStringLiteral("task \"%1\"").arg(t.id);
        // An empty "after" marks a task with no predecessor. Only existence is tested, so the
        // named task may stand later in the list.
        if (!t.after.isEmpty() && !task(t.after))
            fault(error, where + QStringLiteral(": comes after unknown task \"%1\"").arg(t.after));
        if (!t.giver.isEmpty() && !npc(t.giver))
            fault(error, where + QStringLiteral(": unknown giver \"%1\"").arg(t.giver));
        if (!t.gives.isEmpty() && !goods(t.gives))
            fault(error, where + QStringLiteral(": gives unknown goods \"%1\"").arg(t.gives));
        const Goal &g = t.goal;
        // A "win" target must be an npc with sparring data, since one without it offers no bout. A
        // "have" target is either a goods id or one of the words "weapon" and "armor", which name
        // a kind rather than one thing. A flag has no list to be found in, so it only has to be
        // non-empty.
        if ((g.kind == QLatin1String("visit") && !room(g.target)) ||
            (g.kind == QLatin1String("win") && (!npc(g.target) || !npc(g.target)->sparring)) ||
            (g.kind == QLatin1String("flag") && g.target.isEmpty()) ||
            (g.kind == QLatin1String("have") && !goods(g.target) &&
             g.target != QLatin1String("weapon") && g.target != QLatin1String("armor")))
            fault(error,
                  where + QStringLiteral(": goal \"%1\" names nothing that exists").arg(g.kind));
    }
    for (int i = 0; i < m_mapRows.size(); ++i) {
        const QString &row = m_mapRows.at(i);
        // A short or long row would shift the cells after it, as the client lays them out by a
        // fixed column count. Messages number rows from 1, hence i + 1.
        if (row.size() != MapColumns)
            fault(error, QStringLiteral("map: row %1 has %2 cells, not %3")
                             .arg(i + 1)
                             .arg(row.size())
                             .arg(MapColumns));
        for (const QChar c : row) {
            // A cell is either one of these picture characters or a key of m_places. The doubled
            // backslash in the literal stands for a single one.
            if (!QStringLiteral(".-|\\/+~^*").contains(c) && !m_places.contains(c))
                fault(error,
                      QStringLiteral("map: row %1 has the unknown cell \"%2\"").arg(i + 1).arg(c));
        }
    }
    // Checks each place even if no row uses its key, so placeAt() and onMap() deal only in rooms
    // that exist.
    for (auto it = m_places.begin(); it != m_places.end(); ++it) {
        if (!room(it.value()))
            fault(error, QStringLiteral("map: place \"%1\" is the unknown room \"%2\"")
                             .arg(it.key())
                             .arg(it.value()));
    }
    // Works as the result only because fromJson calls this with an empty *error; fault() is what
    // fills it above.
    return error->isEmpty();
}

const World::Room *World::room(const QString &id) const
{
    // One hash lookup instead of the scan the other kinds use. The result points into m_rooms, so
    // it must not outlive this world; an unknown id gives null.
    const auto it = m_roomIndex.constFind(id);
    return it == m_roomIndex.constEnd() ? nullptr : &m_rooms.at(*it);
}

const World::Npc *World::npc(const QString &id) const
{
    return firstWith(m_npcs, &Npc::id, id);
}

QList<const World::Npc *> World::npcsIn(const QString &room) const
{
    // An unknown room gives an empty list, the same as a room with nobody in it.
    return allWith(m_npcs, &Npc::room, room);
}

QList<const World::Item *> World::itemsIn(const QString &room) const
{
    return allWith(m_items, &Item::room, room);
}

const World::Goods *World::goods(const QString &id) const
{
    return firstWith(m_goods, &Goods::id, id);
}

QList<const World::Goods *> World::goodsOf(const QString &shop) const
{
    // An empty shop marks goods that are not for sale. Without this test an empty argument would
    // match all of those and offer them.
    return shop.isEmpty() ? QList<const Goods *>() : allWith(m_goods, &Goods::shop, shop);
}

const World::Skill *World::skill(const QString &name) const
{
    return firstWith(m_skills, &Skill::name, name);
}

const World::Sect *World::sect(const QString &id) const
{
    return firstWith(m_sects, &Sect::id, id);
}

const World::Task *World::task(const QString &id) const
{
    return firstWith(m_tasks, &Task::id, id);
}

bool World::onMap(const QString &room) const
{
    // The table is keyed by cell, so finding a room means going through its values.
    for (const QString &id : m_places) {
        if (id == room)
            return true;
    }
    return false;
}

bool World::isCompass(const QString &cmd)
{
    // The match is exact and case-sensitive. The down variants exist only for the four main
    // directions: "northdown" is a cell, "northeastdown" is not.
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
