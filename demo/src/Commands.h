// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Sparring.h"

#include <QHash>
#include <QString>

#include <functional>

namespace demo {

class Game;
class Session;

// Interprets what a playing client sends. Every frame is player input: unknown or malformed
// commands get "什么？" and change nothing.
class Commands
{
public:
    explicit Commands(Game &game);

    void run(Session *player, const QString &frame);

private:
    using Handler = std::function<void(Session &, const QString &)>;

    void look(Session &player, const QString &target);
    void lookAtNpc(Session &player, const World::Npc &npc);
    // True means the command was an exit and has been answered, even if the player was held back.
    bool move(Session &player, const QString &cmd);
    void channel(Session &player, const QString &channelName, const QString &text);
    void family(Session &player, const QString &text);
    void say(Session &player, const QString &text);
    void ask(Session &player, const QString &npcId);
    void fight(Session &player, const QString &npcId);
    void fightEnded(Session &player, const World::Npc &npc, Sparring::Outcome outcome);
    void heal(Session &player);
    void who(Session &player);
    void help(Session &player);
    QList<Sparring::Move> moves(const Session &player) const;

    Game &m_game;
    // Some handlers capture this, so a copy of the object would still call into the one it was
    // copied from.
    QHash<QString, Handler> m_handlers;
};

} // namespace demo
