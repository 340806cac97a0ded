// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace demo {

class Game;
class Session;

// The world map: the whole grid in the client's fill order, and travelling by tapping a place.
class WorldMap
{
public:
    static QString message(Game &game, const Session &player);
    // "travel <room>": to a place the player has been to before.
    static void travel(Game &game, Session &player, const QString &room);
    // Whether travel would go; tells the player why not.
    static bool canTravel(Game &game, Session &player, const QString &room);
};

} // namespace demo
