#include "Sparring.h"

#include "Messages.h"
#include "Session.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>

namespace demo {

namespace {

const int kMaxRounds = 20;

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

Sparring::Sparring(Session *player, const World::Npc &npc, int roundMs)
    : QObject(player)
    , m_player(player)
    , m_npcId(npc.id)
    , m_npcName(npc.name)
    , m_npcSkill(npc.sparring->skill.isEmpty() ? QStringLiteral("拳脚") : npc.sparring->skill)
    , m_npcHp(npc.sparring->hp)
    , m_npcMaxHp(npc.sparring->hp)
    , m_npcAttack(npc.sparring->attack)
{
    m_timer.setInterval(roundMs);
    connect(&m_timer, &QTimer::timeout, this, &Sparring::round);
}

void Sparring::start()
{
    m_player->send(Messages::bare(QStringLiteral("fight_start")));
    sendFighters();
    m_player->send(Messages::json(
        QStringLiteral("fight_skill"),
        Messages::buttons({{QStringLiteral("太祖长拳"), QStringLiteral("perform changquan")},
                           {QStringLiteral("运气疗伤"), QStringLiteral("perform heal")},
                           {QStringLiteral("认输"), QStringLiteral("surrender")}})));
    m_player->send(
        Messages::text(QStringLiteral("你对着%1抱拳道：“请赐教！”\n%1还了一礼：“不必客气，看招！”")
                           .arg(m_npcName)));
    m_timer.start();
}

void Sparring::queueMove(const QString &move)
{
    m_move = move;
    m_player->send(Messages::text(QStringLiteral("你暗自凝神，准备出招。")));
}

void Sparring::surrender()
{
    finish(Outcome::Surrendered);
}

void Sparring::round()
{
    if (m_over || !m_player)
        return;
    Session &p = *m_player;
    ++m_rounds;
    QStringList lines;

    if (m_move == QLatin1String("heal") && p.nei >= 20) {
        const int gain = qMin(p.character.maxHp() - p.hp, 30);
        p.nei -= 20;
        p.hp += gain;
        lines << QStringLiteral("你深吸一口气，运起内功，脸色好看了许多。（气血+%1）").arg(gain);
    } else {
        int damage = roll(p.character.attack());
        if (m_move == QLatin1String("changquan") && p.nei >= 10) {
            p.nei -= 10;
            damage = damage * 2;
            lines << QStringLiteral("你使出太祖长拳中的一招「冲天炮」，拳风呼呼，直击%1的胸口！")
                         .arg(m_npcName);
        } else {
            lines << QStringLiteral("你挥拳攻向%1。").arg(m_npcName);
        }
        m_npcHp = qMax(0, m_npcHp - damage);
        lines << QStringLiteral("结果%1被打中，退了半步。（%2）").arg(m_npcName).arg(-damage);
    }
    m_move.clear();

    if (m_npcHp > 0) {
        const bool dodged = QRandomGenerator::global()->bounded(100) < p.character.shenfa;
        lines << QStringLiteral("%1一招「%2」，向你当胸打来。").arg(m_npcName, m_npcSkill);
        if (dodged) {
            lines << QStringLiteral("你身形一晃，轻巧地躲开了。");
        } else {
            const int damage = roll(m_npcAttack);
            p.hp = qMax(0, p.hp - damage);
            p.jing = qMax(0, p.jing - damage / 3);
            lines << QStringLiteral("你躲闪不及，被打得闷哼一声。（%1）").arg(-damage);
        }
    }
    p.send(Messages::text(lines.join(QLatin1Char('\n'))));
    sendFighters();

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
    const QJsonArray fighters{
        fighter(1, m_npcId, m_npcName, m_npcHp, m_npcMaxHp, 0, 0, 100, 100),
        fighter(0, p.id(), c.name, p.hp, c.maxHp(), p.nei, c.maxNei(), p.jing, c.maxJing())};
    m_player->send(Messages::json(QStringLiteral("fight_object"), fighters));
}

void Sparring::finish(Outcome outcome)
{
    if (m_over)
        return;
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
    deleteLater();
}

} // namespace demo
