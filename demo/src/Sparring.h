// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "World.h"

#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

namespace demo {

class Session;

// A friendly bout with a sparring partner: rounds on a timer until one side is beaten.
class Sparring : public QObject
{
    Q_OBJECT

public:
    enum class Outcome { Won, Lost, Surrendered, Draw };
    // A skill's move the player may use: an inner-force move heals, the others strike harder.
    struct Move
    {
        QString cmd;
        QString name;
        int nei = 0;
        bool heals = false;
        int level = 0;
    };

    Sparring(Session *player, const World::Npc &npc, int roundMs, int attack, int defense,
             QList<Move> moves);

    void start();
    // "perform <move>" from the skill buttons, used in the next round.
    void queueMove(const QString &move);
    void surrender();
    const QString &npcId() const { return m_npcId; }
    // The skill buttons of a fight with these moves.
    static QJsonArray skillButtons(const QList<Move> &moves, bool inFight);

signals:
    void finished(demo::Session *player, demo::Sparring::Outcome outcome);

private:
    void round();
    void sendFighters();
    void finish(Outcome outcome);

    QPointer<Session> m_player;
    QString m_npcId;
    QString m_npcName;
    QString m_npcSkill;
    int m_npcHp;
    int m_npcMaxHp;
    int m_npcAttack;
    int m_attack;
    int m_defense;
    QList<Move> m_moves;
    QString m_move;
    int m_rounds = 0;
    bool m_over = false;
    QTimer m_timer;
};

} // namespace demo
