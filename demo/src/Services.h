// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "World.h"

#include <QString>

namespace demo {

class Game;
class Session;

// The town's services that talk through dialogs: the inn (how many nights), the ferry (where
// to), the guard (the password) and the notice board.
class Services
{
public:
    static constexpr int MaxNights = 30;

    static void inn(Game &game, Session &player, const QString &nights);
    static void ferry(Game &game, Session &player, const QString &to);
    // Stops the player at a guarded exit with the guard's question.
    static void challenge(Session &player, const World::Npc &guard, const World::Exit &exit);
    static void password(Game &game, Session &player, const QString &answer);
    static void notice(Session &player, const World::Item &board);
};

} // namespace demo
