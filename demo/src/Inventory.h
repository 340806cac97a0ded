// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace demo {

class Game;
class Session;

// What the player carries: looking at a bag item, using, equipping and taking things.
class Inventory
{
public:
    // A bag item's description, with its actions as log buttons.
    static void show(Game &game, Session &player, const QString &goods);
    static void use(Game &game, Session &player, const QString &goods);
    static void equip(Game &game, Session &player, const QString &goods);
    static void unequip(Game &game, Session &player, const QString &slot);
    // Takes what a thing in the room offers ("take <item id>").
    static void take(Game &game, Session &player, const QString &item);
};

} // namespace demo
