// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Character.h"
#include "World.h"

#include <QString>

namespace demo {

// What a character has done and carries beyond its attributes. Flags, skill levels, equipment and
// task states live as keyed strings in Character::tasks so that they are stored with it:
//   "visited/<room>", "won/<npc>", "told/<what>", "delivered/<goods>", "taken/<item>",
//   "pass/<guard>", "claimed/<goods>" = "1"; "skill/<name>" = level;
//   "equip/weapon", "equip/armor" = goods id; "task/<id>" = "taken" or "done".
class Progress
{
public:
    static bool has(const Character &c, const QString &flag) { return c.tasks.contains(flag); }
    static void set(Character &c, const QString &flag)
    {
        c.tasks.insert(flag, QStringLiteral("1"));
    }

    static void visit(Character &c, const QString &room);
    static bool visited(const Character &c, const QString &room);

    // 0 while the character has not learnt it.
    static int skillLevel(const Character &c, const World::Skill &skill);
    static void setSkillLevel(Character &c, const QString &skill, int level);
    static void forget(Character &c, const QString &skill);

    // The goods id in a slot ("weapon" or "armor"), empty when nothing is worn there.
    static QString equipped(const Character &c, const QString &slot);
    static void equip(Character &c, const QString &slot, const QString &goods);

    static int carried(const Character &c, const QString &goods);
    static void give(Character &c, const QString &goods, int count = 1);
    // false, changing nothing, when fewer are carried.
    static bool take(Character &c, const QString &goods, int count = 1);
    // Whether the character carries or wears it; "weapon" and "armor" mean any of that kind.
    static bool owns(const World &world, const Character &c, const QString &what);

    static QString taskState(const Character &c, const QString &task);
    static void setTaskState(Character &c, const QString &task, const QString &state);

    // Fighting strength from attributes, skills and equipment.
    static int attack(const World &world, const Character &c);
    static int defense(const World &world, const Character &c);
};

} // namespace demo
