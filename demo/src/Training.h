// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace demo {

class Game;
class Session;

// What a skill row does: its details, and practice that turns potential into levels.
class Training
{
public:
    static constexpr int MaxLevel = 200;

    static void show(Game &game, Session &player, const QString &skill);
    // Raises a known skill by one level for as many potential points as its level; answers
    // with the skill page of its category.
    static void practise(Game &game, Session &player, const QString &skill);
    // Meditation: spirit into inner force.
    static void meditate(Game &game, Session &player);
    // Potential one more level of a skill at that level costs.
    static int cost(int level) { return qMax(1, level); }
};

} // namespace demo
