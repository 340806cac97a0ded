#include "Commands.h"

#include "Game.h"
#include "Messages.h"
#include "Panels.h"
#include "RoomView.h"
#include "Session.h"

#include <QJsonObject>
#include <QRandomGenerator>

namespace demo {

namespace {

const int kMaxSpeechChars = 200;

QString what()
{
    return Messages::text(QStringLiteral("什么？"));
}

} // namespace

Commands::Commands(Game &game)
    : m_game(game)
{}

void Commands::run(Session *p, const QString &frame)
{
    const QString line = frame.trimmed();
    if (line.isEmpty())
        return;
    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    const QString verb = blank < 0 ? line : line.left(blank);
    const QString arg = blank < 0 ? QString() : line.mid(blank + 1).trimmed();

    if (verb == QLatin1String("mycmds"))
        p->send(Panels::navigation());
    else if (verb == QLatin1String("enterMap")) {
        p->send(Messages::bare(QStringLiteral("enterMap")));
        p->send(Panels::hp(*p));
    } else if (verb == QLatin1String("returnHome"))
        p->send(Messages::bare(QStringLiteral("returnHome")));
    else if (verb == QLatin1String("look") || verb == QLatin1String("l"))
        look(p, arg);
    else if (verb == QLatin1String("combatcmd"))
        p->send(Messages::json(
            QStringLiteral("fight_skill"),
            Messages::buttons({{QStringLiteral("太祖长拳"), QStringLiteral("perform changquan")},
                               {QStringLiteral("运气疗伤"), QStringLiteral("perform heal")}})));
    else if (verb == QLatin1String("chat"))
        channel(p, QStringLiteral("【闲聊】"), arg);
    else if (verb == QLatin1String("rumor"))
        channel(p, QStringLiteral("【谣言】"), arg);
    else if (verb == QLatin1String("family"))
        channel(p, QStringLiteral("【门派】"), arg);
    else if (verb == QLatin1String("say"))
        say(p, arg);
    else if (verb == QLatin1String("ask"))
        ask(p, arg);
    else if (verb == QLatin1String("fight"))
        fight(p, arg);
    else if (verb == QLatin1String("perform") && p->fight)
        p->fight->queueMove(arg);
    else if (verb == QLatin1String("surrender") && p->fight)
        p->fight->surrender();
    else if (verb == QLatin1String("heal"))
        heal(p);
    else if (verb == QLatin1String("hp"))
        p->send(Panels::hp(*p));
    else if (verb == QLatin1String("score"))
        p->send(Panels::score(*p));
    else if (verb == QLatin1String("skills"))
        p->send(Panels::skills(*p, arg));
    else if (verb == QLatin1String("tasks"))
        p->send(Panels::tasks(*p));
    else if (verb == QLatin1String("task"))
        p->send(Panels::taskHint(*p, arg));
    else if (verb == QLatin1String("newBag"))
        p->send(Panels::bag(*p));
    else if (verb == QLatin1String("newEqu"))
        p->send(Panels::equipment(*p));
    else if (verb == QLatin1String("who"))
        who(p);
    else if (verb == QLatin1String("help"))
        help(p);
    else if (blank < 0 && (World::isCompass(verb) || !RoomView::directionName(verb).isEmpty() ||
                           verb == QLatin1String("enter") || verb == QLatin1String("out")))
        move(p, verb);
    else if (blank < 0 && m_game.world().room(p->room)) {
        // Exits with their own words ("enter", "out", ...) are commands too.
        for (const World::Exit &exit : m_game.world().room(p->room)->exits) {
            if (exit.cmd == verb) {
                move(p, verb);
                return;
            }
        }
        p->send(what());
    } else
        p->send(what());
}

void Commands::sendRoom(Session *p)
{
    const World::Room *room = m_game.world().room(p->room);
    for (const QString &message :
         RoomView::run(m_game.world(), *room, m_game.playersIn(p->room, p)))
        p->send(message);
}

void Commands::look(Session *p, const QString &target)
{
    if (target.isEmpty()) {
        sendRoom(p);
        return;
    }
    const World &world = m_game.world();
    for (const World::Npc *npc : world.npcsIn(p->room)) {
        if (npc->id != target)
            continue;
        QJsonArray buttons =
            Messages::buttons({{QStringLiteral("交谈"), QStringLiteral("ask ") + npc->id}});
        for (const QJsonValue &b : npc->buttons)
            buttons.append(b);
        p->send(Messages::text(QStringLiteral("%1\n%2").arg(npc->name, npc->desc), buttons));
        return;
    }
    for (const World::Item *item : world.itemsIn(p->room)) {
        if (item->id == target) {
            p->send(Messages::text(QStringLiteral("%1\n%2").arg(item->name, item->desc)));
            return;
        }
    }
    if (const Session *other = m_game.player(target)) {
        const Character &c = other->character;
        const QString who =
            c.sex == QLatin1String("f") ? QStringLiteral("她") : QStringLiteral("他");
        p->send(Messages::text(QStringLiteral("【%1】%2\n%3看起来%4，切磋胜过%5场。%6")
                                   .arg(c.title(), c.name, who, c.xinggeName())
                                   .arg(c.wins)
                                   .arg(other->room == p->room
                                            ? QString()
                                            : QStringLiteral("\n%1此刻在%2。")
                                                  .arg(who, world.room(other->room)->name))));
        return;
    }
    if (target == QLatin1String("buyi")) {
        p->send(Messages::text(QStringLiteral("一件粗布缝制的衣服，虽不起眼，倒也结实。")));
        return;
    }
    p->send(Messages::text(QStringLiteral("你要看什么？")));
}

void Commands::move(Session *p, const QString &cmd)
{
    const World &world = m_game.world();
    const World::Room *from = world.room(p->room);
    const World::Exit *exit = nullptr;
    for (const World::Exit &e : from->exits) {
        if (e.cmd == cmd)
            exit = &e;
    }
    if (!exit) {
        p->send(Messages::text(QStringLiteral("这个方向没有出路。")));
        return;
    }
    if (p->fight) {
        p->send(Messages::text(QStringLiteral("你正在和人切磋，走不开。")));
        return;
    }
    const QString name = p->character.name;
    const QString dir = RoomView::directionName(cmd);
    m_game.sendToRoom(p->room, Messages::plain(QStringLiteral("remove"), p->id()), p);
    m_game.sendToRoom(p->room,
                      Messages::text(dir.isEmpty()
                                         ? QStringLiteral("%1离开了。").arg(name)
                                         : QStringLiteral("%1往%2离开了。").arg(name, dir)),
                      p);
    p->room = exit->to;
    p->visited.insert(p->room);
    // Walking about restores a little.
    p->hp = qMin(p->character.maxHp(), p->hp + p->character.maxHp() / 20);
    p->nei = qMin(p->character.maxNei(), p->nei + p->character.maxNei() / 20);
    p->jing = qMin(p->character.maxJing(), p->jing + p->character.maxJing() / 20);
    m_game.save(p);
    m_game.sendToRoom(p->room, RoomView::occupant(QStringLiteral("mapDataUser"), name, p->id()), p);
    m_game.sendToRoom(p->room, Messages::text(QStringLiteral("%1走了过来。").arg(name)), p);
    p->send(Messages::text(RoomView::leaveText(cmd)));
    sendRoom(p);
}

void Commands::channel(Session *p, const QString &channelName, const QString &text)
{
    if (text.isEmpty()) {
        p->send(Messages::text(QStringLiteral("你想说什么？")));
        return;
    }
    if (text.size() > kMaxSpeechChars) {
        p->send(Messages::text(QStringLiteral("你说的话太长了。")));
        return;
    }
    m_game.broadcast(Messages::json(QStringLiteral("messageInfo"),
                                    QJsonObject{{QLatin1String("id"), p->id()},
                                                {QLatin1String("changleName"), channelName},
                                                {QLatin1String("nickName"), p->character.name},
                                                {QLatin1String("message"), text}}));
}

void Commands::say(Session *p, const QString &text)
{
    if (text.isEmpty() || text.size() > kMaxSpeechChars) {
        p->send(Messages::text(QStringLiteral("你想说什么？")));
        return;
    }
    p->send(Messages::text(QStringLiteral("你说道：“%1”").arg(text)));
    m_game.sendToRoom(
        p->room, Messages::text(QStringLiteral("%1说道：“%2”").arg(p->character.name, text)), p);
}

void Commands::ask(Session *p, const QString &npcId)
{
    for (const World::Npc *npc : m_game.world().npcsIn(p->room)) {
        if (npc->id != npcId)
            continue;
        if (npc->talk.isEmpty())
            p->send(Messages::text(QStringLiteral("%1没有理你。").arg(npc->name)));
        else
            p->send(Messages::text(
                npc->talk.at(QRandomGenerator::global()->bounded(int(npc->talk.size())))));
        return;
    }
    p->send(Messages::text(QStringLiteral("这里没有这个人。")));
}

void Commands::fight(Session *p, const QString &npcId)
{
    const World::Npc *target = nullptr;
    for (const World::Npc *npc : m_game.world().npcsIn(p->room)) {
        if (npc->id == npcId)
            target = npc;
    }
    if (!target) {
        p->send(Messages::text(QStringLiteral("这里没有这个人。")));
        return;
    }
    if (!target->sparring) {
        p->send(Messages::text(QStringLiteral("%1摆摆手：“我可不会武功。”").arg(target->name)));
        return;
    }
    if (p->fight) {
        p->send(Messages::text(QStringLiteral("你正在切磋中。")));
        return;
    }
    if (p->hp * 10 < p->character.maxHp() * 3) {
        p->send(Messages::text(QStringLiteral("你现在气血不足，先去回春堂治治伤吧。")));
        return;
    }
    auto *bout = new Sparring(p, *target, m_game.fightRoundMs());
    p->fight = bout;
    QObject::connect(
        bout, &Sparring::finished, &m_game,
        [this](Session *player, Sparring::Outcome outcome) { fightEnded(player, outcome); });
    bout->start();
}

void Commands::fightEnded(Session *p, Sparring::Outcome outcome)
{
    p->fight = nullptr;
    int pot = 5;
    if (outcome == Sparring::Outcome::Won) {
        pot = 20;
        ++p->character.wins;
    } else if (outcome == Sparring::Outcome::Draw) {
        pot = 10;
    }
    p->character.pot += pot;
    m_game.save(p);
    p->send(Messages::text(QStringLiteral("你获得了%1点潜能。").arg(pot)));
    p->send(Panels::hp(*p));
}

void Commands::heal(Session *p)
{
    for (const World::Npc *npc : m_game.world().npcsIn(p->room)) {
        if (!npc->healer)
            continue;
        p->hp = p->character.maxHp();
        p->nei = p->character.maxNei();
        p->jing = p->character.maxJing();
        p->send(Messages::text(
            QStringLiteral("%1给你推拿了一番，又喂你服下一粒丹药。你只觉得浑身舒泰。")
                .arg(npc->name)));
        p->send(Panels::hp(*p));
        return;
    }
    p->send(Messages::text(QStringLiteral("这里没有大夫。")));
}

void Commands::who(Session *p)
{
    QStringList names;
    for (const Session *s : m_game.players())
        names << QStringLiteral("%1（%2）")
                     .arg(s->character.name, m_game.world().room(s->room)->name);
    p->send(Messages::text(QStringLiteral("江湖中现有%1人：\n").arg(names.size()) +
                           names.join(QLatin1Char('\n'))));
}

void Commands::help(Session *p)
{
    p->send(Messages::text(
        QStringLiteral("点方向按钮走动，点人物查看并交谈。\n"
                       "命令：look 查看，say 说话，chat/rumor/family 频道聊天，"
                       "ask <人物> 交谈，fight <人物> 切磋，heal 求医，who 在线，hp 状态。"),
        Messages::buttons({{QStringLiteral("看看四周"), QStringLiteral("look")},
                           {QStringLiteral("任务"), QStringLiteral("tasks")}})));
}

} // namespace demo
