// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sparring.h"

#include "Messages.h"
#include "Panels.h"
#include "Session.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>

namespace demo {

namespace {

// Plays a bout between a player and a room character, one exchange per timer tick. start announces
// the fight and sets the timer going, queueMove stores a wish that the next round uses, and round
// ends by checking whether the bout is decided. Damage goes straight into the session's own pools
// and is not restored here, while the partner's health lives only in this object. Every ending
// passes through finish, which emits the result once and schedules the object's deletion.
const int kMaxRounds = 20;

// Spreads a value by about a quarter either way. For a base of 20 it draws 0 to 10, adds 20 and
// takes off 5, giving 15 to 25; a base of 1 stays 1. The base must not be negative, as bounded
// needs a positive limit.
int roll(int base)
{
    return base + QRandomGenerator::global()->bounded(base / 2 + 1) - base / 4;
}

QJsonObject fighter(int status, const QString &id, const QString &name, int hp, int maxHp, int nei,
                    int maxNei, int jing, int maxJing)
{
    return {{QLatin1String("status"), status},
            {QLatin1String("id"), id},
            {QLatin1String("infoHp"), hp},
            {QLatin1String("maxHp"), maxHp},
            {QLatin1String("characterName"), name},
            {QLatin1String("infoInternalForce"), nei},
            {QLatin1String("maxInternalForce"), maxNei},
            {QLatin1String("infoSpirit"), jing},
            {QLatin1String("maxSpirit"), maxJing}};
}

} // namespace

// The surrender button is added only during a fight; outside one the list holds just the moves.
QJsonArray Sparring::skillButtons(const QList<Move> &moves, bool inFight)
{
    QJsonArray out;
    for (const Move &m : moves)
        out.append(QJsonObject{{QLatin1String("name"), m.name},
                               {QLatin1String("cmd"), QStringLiteral("perform ") + m.cmd}});
    if (inFight)
        out.append(QJsonObject{{QLatin1String("name"), QStringLiteral("认输")},
                               {QLatin1String("cmd"), QStringLiteral("surrender")}});
    return out;
}

// Copies what it needs from npc, whose sparring data must be present. The session becomes the
// parent, so an unfinished bout is destroyed along with it.
Sparring::Sparring(Session *player, const World::Npc &npc, int roundMs, int attack, int defense,
                   QList<Move> moves)
    : QObject(player)
    , m_player(player)
    , m_npcId(npc.id)
    , m_npcName(npc.name)
    , m_npcSkill(npc.sparring->skill.isEmpty() ? QStringLiteral("拳脚") : npc.sparring->skill)
    , m_npcHp(npc.sparring->hp)
    , m_npcMaxHp(npc.sparring->hp)
    , m_npcAttack(npc.sparring->attack)
    , m_attack(attack)
    , m_defense(defense)
    , m_moves(std::move(moves))
{
    m_timer.setInterval(roundMs);
    connect(&m_timer, &QTimer::timeout, this, &Sparring::round);
}

void Sparring::start()
{
    m_player->send(Messages::bare(QStringLiteral("fight_start")));
    sendFighters();
    m_player->send(Messages::json(QStringLiteral("fight_skill"), skillButtons(m_moves, true)));
    m_player->send(
        Messages::text(QStringLiteral("你对着%1抱拳道：“请赐教！”\n%1还了一礼：“不必客气，看招！”")
                           .arg(m_npcName)));
    m_timer.start();
}

// Keeps one move only, so a second call before the next tick replaces the first. Whether the move
// is known and affordable is decided in round.
void Sparring::queueMove(const QString &move)
{
    m_move = move;
    m_player->send(Messages::text(QStringLiteral("你暗自凝神，准备出招。")));
}

void Sparring::surrender()
{
    finish(Outcome::Surrendered);
}

// One exchange: the player acts, then the partner strikes back if still standing, then the new
// figures are sent and the end is checked.
void Sparring::round()
{
    if (m_over || !m_player)
        return;
    Session &p = *m_player;
    ++m_rounds;
    QStringList lines;

    const Move *move = nullptr;
    for (const Move &m : std::as_const(m_moves)) {
        // Inner force is tested here and not when the move was queued, because the amount at the
        // moment of use is what counts.
        if (m.cmd == m_move && p.nei >= m.nei)
            move = &m;
    }
    // The round isn't lost: with move still null the player falls back to a plain punch below.
    if (!m_move.isEmpty() && !move)
        lines << QStringLiteral("你内力不济，这一招使不出来。");
    if (move && move->heals) {
        // Capped by the missing health: at 90 of 100 with a level 10 move, the gain is 10 and not
        // 30. Healing takes the place of the player's attack this round.
        const int gain = qMin(p.character.maxHp() - p.hp, 20 + move->level);
        p.nei -= move->nei;
        p.hp += gain;
        lines << QStringLiteral("你运起%1，深吸一口气，脸色好看了许多。（气血+%2）")
                     .arg(move->name)
                     .arg(gain);
    } else {
        int damage = roll(m_attack);
        if (move) {
            p.nei -= move->nei;
            // A move strikes at one and a half times the roll plus 2 percent per level: a roll of
            // 20 at level 25 becomes 20 * 200 / 100 = 40. Multiplying before dividing keeps the
            // fraction until the end.
            damage = damage * (150 + move->level * 2) / 100;
            lines << QStringLiteral("你使出一招「%1」，劲风呼呼，直击%2的要害！")
                         .arg(move->name, m_npcName);
        } else {
            lines << QStringLiteral("你挥拳攻向%1。").arg(m_npcName);
        }
        m_npcHp = qMax(0, m_npcHp - damage);
        lines << QStringLiteral("结果%1被打中，退了半步。（%2）").arg(m_npcName).arg(-damage);
    }
    // Cleared whether or not it worked, so a move is tried once and must be queued again.
    m_move.clear();

    if (m_npcHp > 0) {
        // The draw is 0 to 99, so a shenfa of 30 dodges 30 times in a hundred and 100 or more
        // dodges every blow.
        const bool dodged = QRandomGenerator::global()->bounded(100) < p.character.shenfa;
        lines << QStringLiteral("%1一招「%2」，向你当胸打来。").arg(m_npcName, m_npcSkill);
        if (dodged) {
            lines << QStringLiteral("你身形一晃，轻巧地躲开了。");
        } else {
            // A hit costs at least 1, however strong the defense: a roll of 12 against 15 would
            // otherwise heal the player by 3.
            const int damage = qMax(1, roll(m_npcAttack) - m_defense);
            p.hp = qMax(0, p.hp - damage);
            p.jing = qMax(0, p.jing - damage / 3);
            lines << QStringLiteral("你躲闪不及，被打得闷哼一声。（%1）").arg(-damage);
        }
    }
    p.send(Messages::text(lines.join(QLatin1Char('\n'))));
    sendFighters();
    // The player's own bars follow the fight too.
    p.send(Panels::hp(p));

    // The order matters: a partner at 0 gives a win even if the player is also low. The player
    // loses at a fifth of full health, so at 20 of 100, and never has to reach 0. A draw comes
    // only when the last allowed round settles nothing.
    if (m_npcHp <= 0)
        finish(Outcome::Won);
    else if (p.hp * 5 <= p.character.maxHp())
        finish(Outcome::Lost);
    else if (m_rounds >= kMaxRounds)
        finish(Outcome::Draw);
}

void Sparring::sendFighters()
{
    const Session &p = *m_player;
    const Character &c = p.character;
    // The partner has no inner force or spirit of its own in the bout, so its bars get fixed
    // values.
    const QJsonArray fighters{
        fighter(1, m_npcId, m_npcName, m_npcHp, m_npcMaxHp, 0, 0, 100, 100),
        fighter(0, p.id(), c.name, p.hp, c.maxHp(), p.nei, c.maxNei(), p.jing, c.maxJing())};
    m_player->send(Messages::json(QStringLiteral("fight_object"), fighters));
}

void Sparring::finish(Outcome outcome)
{
    if (m_over)
        return;
    // Set before the signal goes out, so a slot that calls surrender in reply finds the bout
    // already over and nothing is sent twice.
    m_over = true;
    m_timer.stop();
    if (m_player) {
        QString text;
        switch (outcome) {
        case Outcome::Won:
            text = QStringLiteral("%1跳出圈外，抱拳道：“阁下好身手，在下佩服！”").arg(m_npcName);
            break;
        case Outcome::Lost:
            text = QStringLiteral("你眼前一黑，连忙跳出圈外。%1笑道：“承让了，回去多练练吧。”")
                       .arg(m_npcName);
            break;
        case Outcome::Surrendered:
            text = QStringLiteral("你拱手道：“在下认输。”%1点了点头，收住了拳势。").arg(m_npcName);
            break;
        case Outcome::Draw:
            text = QStringLiteral("你们斗了许久，不分胜负，相视一笑，各自罢手。");
            break;
        }
        m_player->send(Messages::text(text));
        m_player->send(Messages::bare(QStringLiteral("fight_end")));
        emit finished(m_player, outcome);
    }
    // Deferred because finish may be running inside round, called by the timer this object owns;
    // deleting at once would pull both from under the running call.
    deleteLater();
}

} // namespace demo
