// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace demo {

class Game;
class Session;

// The four shops: listings in the client's shop page and buying, which costs silver and fills
// the bag.
class Shops
{
public:
    // "new_shop type <shop>", the command of the client's shop tabs.
    static void list(Game &game, Session &player, const QString &shop);
    // "shop <shop>" from a shopkeeper in the room. The shop page belongs to the home page, so the
    // player steps out of the room view first.
    static void open(Game &game, Session &player, const QString &shop);
    static void buy(Game &game, Session &player, const QString &goods);

    static QString listing(Game &game, const Session &player, const QString &shop);
};

} // namespace demo
