// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace demo {

class Game;
class Session;

// The sects: the list, one sect's page with its actions and people, joining at the master's
// hall, learning the sect's skill, and leaving.
class Sects
{
public:
    static void list(Game &game, Session &player);
    // One sect's page; the list closes first ("close_f1").
    static void details(Game &game, Session &player, const QString &sect);
    static void join(Game &game, Session &player, const QString &sect);
    static void learn(Game &game, Session &player);
    // Asks first; "leave confirm" then leaves and closes the sect page ("close_f2").
    static void leave(Game &game, Session &player, const QString &confirm);
    // A person of a sect: who and where, with the way there.
    static void person(Game &game, Session &player, const QString &npc);
    // Leaves the sect page for the sect's hall.
    static void visit(Game &game, Session &player, const QString &sect);
};

} // namespace demo
