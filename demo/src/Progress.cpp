// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Progress.h"

namespace demo {

namespace {

// Keeps a character's progress in two maps: tasks holds flags, skill levels, worn goods and task
// states as prefixed strings, and inventory holds counts by goods id. The methods are stateless
// and work on the character passed in, so saving it is left to the caller. Attack and defence are
// worked out afresh from skills and worn goods at each call.
const int kMaxCarried = 999;

// Joins the parts as "skill/name". The prefixes keep a room, a skill and a task of the same name
// apart, and changing one would orphan the entries already saved.
QString key(const char *prefix, const QString &name)
{
    return QLatin1String(prefix) + QLatin1Char('/') + name;
}

} // namespace

void Progress::visit(Character &c, const QString &room)
{
    set(c, key("visited", room));
}

bool Progress::visited(const Character &c, const QString &room)
{
    return has(c, key("visited", room));
}

int Progress::skillLevel(const Character &c, const World::Skill &skill)
{
    bool ok = false;
    // A missing entry reads as an empty string, which toInt rejects, so the skill's starting level
    // applies. A stored "0" is a number and overrides that start.
    const int stored = c.tasks.value(key("skill", skill.name)).toInt(&ok);
    return ok ? stored : skill.start;
}

void Progress::setSkillLevel(Character &c, const QString &skill, int level)
{
    c.tasks.insert(key("skill", skill), QString::number(level));
}

void Progress::forget(Character &c, const QString &skill)
{
    // The level goes back to the skill's starting level, which need not be 0.
    c.tasks.remove(key("skill", skill));
}

QString Progress::equipped(const Character &c, const QString &slot)
{
    return c.tasks.value(key("equip", slot));
}

void Progress::equip(Character &c, const QString &slot, const QString &goods)
{
    // An empty goods id clears the slot. Only the slot entry changes here; moving the goods out of
    // or into the inventory is up to the caller.
    if (goods.isEmpty())
        c.tasks.remove(key("equip", slot));
    else
        c.tasks.insert(key("equip", slot), goods);
}

int Progress::carried(const Character &c, const QString &goods)
{
    return c.inventory.value(goods);
}

void Progress::give(Character &c, const QString &goods, int count)
{
    // The count stops at the cap: with 998 carried, giving 5 leaves 999 and the surplus is lost.
    c.inventory.insert(goods, qMin(kMaxCarried, carried(c, goods) + count));
}

bool Progress::take(Character &c, const QString &goods, int count)
{
    const int have = carried(c, goods);
    // Zero and negative counts are refused, as a negative one would otherwise add goods.
    if (count <= 0 || have < count)
        return false;
    // The last piece removes the entry, so no zero count is left behind to show up in the bag.
    if (have == count)
        c.inventory.remove(goods);
    else
        c.inventory.insert(goods, have - count);
    return true;
}

bool Progress::owns(const World &world, const Character &c, const QString &what)
{
    if (what == QLatin1String("weapon") || what == QLatin1String("armor")) {
        if (!equipped(c, what).isEmpty())
            return true;
        // Nothing is worn in that slot, so any carried goods of the same kind will do.
        for (auto it = c.inventory.begin(); it != c.inventory.end(); ++it) {
            const World::Goods *g = world.goods(it.key());
            if (g && g->kind == what)
                return true;
        }
        return false;
    }
    return carried(c, what) > 0 || equipped(c, QStringLiteral("weapon")) == what ||
           equipped(c, QStringLiteral("armor")) == what;
}

QString Progress::taskState(const Character &c, const QString &task)
{
    return c.tasks.value(key("task", task));
}

void Progress::setTaskState(Character &c, const QString &task, const QString &state)
{
    c.tasks.insert(key("task", task), state);
}

int Progress::attack(const World &world, const Character &c)
{
    int best = 0;
    for (const World::Skill &s : world.skills()) {
        // Only the best unarmed or weapon skill counts, not their sum.
        if (s.type == QLatin1String("空手") || s.type == QLatin1String("兵刃"))
            best = qMax(best, skillLevel(c, s));
    }
    const World::Goods *weapon = world.goods(equipped(c, QStringLiteral("weapon")));
    // Integer division: a best skill of 43 adds 10, and a weapon with attack 8 brings the bonus to
    // 18.
    return c.attack() + best / 4 + (weapon ? weapon->attack : 0);
}

int Progress::defense(const World &world, const Character &c)
{
    int parry = 0;
    for (const World::Skill &s : world.skills()) {
        if (s.type == QLatin1String("招架"))
            parry = qMax(parry, skillLevel(c, s));
    }
    const World::Goods *armor = world.goods(equipped(c, QStringLiteral("armor")));
    // Armour adds in full while parrying adds a fifth, rounded down: 43 gives 8.
    return parry / 5 + (armor ? armor->defense : 0);
}

} // namespace demo
