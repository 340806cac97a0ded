#pragma once

#include "Sparring.h"

#include <QString>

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
    void look(Session *player, const QString &target);
    void move(Session *player, const QString &cmd);
    void channel(Session *player, const QString &channelName, const QString &text);
    void say(Session *player, const QString &text);
    void ask(Session *player, const QString &npcId);
    void fight(Session *player, const QString &npcId);
    void fightEnded(Session *player, Sparring::Outcome outcome);
    void heal(Session *player);
    void who(Session *player);
    void help(Session *player);
    void sendRoom(Session *player);

    Game &m_game;
};

} // namespace demo
