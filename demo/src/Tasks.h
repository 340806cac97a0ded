// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "World.h"

#include <QJsonArray>
#include <QString>

namespace demo {

class Game;
class Session;
struct Character;

// The task chain: which tasks are open, taking one from its giver, and handing it in from the
// task panel ("close_task" then closes the panel).
class Tasks
{
public:
    enum class State { Locked, Offered, Taken, Ready, Done };

    static State state(const World &world, const Character &c, const World::Task &task);
    static bool goalReached(const World &world, const Character &c, const World::Goal &goal);

    static void list(Game &game, Session &player);
    // "task <id>": the hint, or the hand-in once the goal is reached.
    static void select(Game &game, Session &player, const QString &task);
    static void accept(Game &game, Session &player, const QString &task);
    // Buttons for the tasks this npc hands out now.
    static QJsonArray offersOf(const World &world, const Character &c, const QString &npc);
};

} // namespace demo
