#pragma once

#include "World.h"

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

    Sparring(Session *player, const World::Npc &npc, int roundMs);

    void start();
    // "perform <move>" from the skill buttons, used in the next round.
    void queueMove(const QString &move);
    void surrender();
    const QString &npcId() const { return m_npcId; }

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
    QString m_move;
    int m_rounds = 0;
    bool m_over = false;
    QTimer m_timer;
};

} // namespace demo
