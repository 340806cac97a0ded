// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"

#include "Game.h"
#include "Inventory.h"
#include "Messages.h"
#include "Panels.h"
#include "Progress.h"
#include "RoomView.h"
#include "Sects.h"
#include "Services.h"
#include "Session.h"
#include "Shops.h"
#include "Tasks.h"
#include "Training.h"
#include "WorldMap.h"

#include <QJsonObject>
#include <QRandomGenerator>

#include <utility>

namespace demo {

namespace {

// Compared with QString::size(), so it counts UTF-16 units: a character outside the basic plane
// uses two. Exactly 200 is still accepted.
const int kMaxSpeechChars = 200;

// The answer to a line that is no known verb, no exit of the room and no direction word.
QString what()
{
    return Messages::text(QStringLiteral("什么？"));
}

QString shopName(const QString &shop)
{
    // Matched by position with World::shopIds(), so both lists must keep the same order and
    // length.
    static const QStringList names{QStringLiteral("活动"), QStringLiteral("铁匠铺"),
                                   QStringLiteral("药铺"), QStringLiteral("杂货铺")};
    // An unknown shop gives index -1, for which value() returns an empty string instead of
    // failing.
    return names.value(World::shopIds().indexOf(shop));
}

} // namespace

// Fills the verb table that run() looks up. The handlers hold this object or the Game by
// reference, so the Game must outlive the table, and a copy of this object would still call into
// the one it was copied from.
Commands::Commands(Game &game)
    : m_game(game)
{
    Game &g = m_game;
    // Inserting a verb twice replaces the earlier handler, so each verb needs to be registered
    // once.
    const auto on = [this](const char *verb, Handler handler) {
        m_handlers.insert(QLatin1String(verb), std::move(handler));
    };
    on("mycmds", [](Session &p, const QString &) { p.send(Panels::navigation()); });
    // The flag is set before anything is sent, and the enterMap message goes out ahead of the hp
    // panel. No room is shown here; that takes a "look".
    on("enterMap", [](Session &p, const QString &) {
        p.inWorld = true;
        p.send(Messages::bare(QStringLiteral("enterMap")));
        p.send(Panels::hp(p));
    });
    on("returnHome", [](Session &p, const QString &) {
        p.inWorld = false;
        p.send(Messages::bare(QStringLiteral("returnHome")));
    });
    on("look", [this](Session &p, const QString &arg) { look(p, arg); });
    on("l", [this](Session &p, const QString &arg) { look(p, arg); });
    // The buttons are built from the skills the character has now, along with whether a bout is
    // running.
    on("combatcmd", [this](Session &p, const QString &) {
        p.send(Messages::json(QStringLiteral("fight_skill"),
                              Sparring::skillButtons(moves(p), bool(p.fight))));
    });
    // chat and rumor share one path and differ only in the label shown.
    on("chat",
       [this](Session &p, const QString &arg) { channel(p, QStringLiteral("【闲聊】"), arg); });
    on("rumor",
       [this](Session &p, const QString &arg) { channel(p, QStringLiteral("【谣言】"), arg); });
    on("family", [this](Session &p, const QString &arg) { family(p, arg); });
    on("say", [this](Session &p, const QString &arg) { say(p, arg); });
    on("ask", [this](Session &p, const QString &arg) { ask(p, arg); });
    on("fight", [this](Session &p, const QString &arg) { fight(p, arg); });
    // The argument goes to the running bout as it came. Without a bout p.fight is null, hence the
    // test here and in surrender.
    on("perform", [](Session &p, const QString &arg) {
        if (p.fight)
            p.fight->queueMove(arg);
        else
            p.send(Messages::text(QStringLiteral("你现在没有和人交手。")));
    });
    on("surrender", [](Session &p, const QString &) {
        if (p.fight)
            p.fight->surrender();
        else
            p.send(Messages::text(QStringLiteral("你现在没有和人交手。")));
    });
    on("heal", [this](Session &p, const QString &) { heal(p); });
    on("hp", [](Session &p, const QString &) { p.send(Panels::hp(p)); });
    // Handlers that ignore their argument still run when one is given: "hp abc" acts like "hp".
    // Exits differ, as run() tries them only for a line of one word.
    on("score", [&g](Session &p, const QString &) { p.send(Panels::score(g.world(), p)); });
    on("skills",
       [&g](Session &p, const QString &arg) { p.send(Panels::skills(g.world(), p, arg)); });
    on("skill", [&g](Session &p, const QString &arg) { Training::show(g, p, arg); });
    on("practise", [&g](Session &p, const QString &arg) { Training::practise(g, p, arg); });
    on("dazuo", [&g](Session &p, const QString &) { Training::meditate(g, p); });
    on("tasks", [&g](Session &p, const QString &) { Tasks::list(g, p); });
    on("task", [&g](Session &p, const QString &arg) { Tasks::select(g, p, arg); });
    on("accept", [&g](Session &p, const QString &arg) { Tasks::accept(g, p, arg); });
    on("newBag", [&g](Session &p, const QString &) { p.send(Panels::bag(g.world(), p)); });
    on("newEqu", [&g](Session &p, const QString &) { p.send(Panels::equipment(g.world(), p)); });
    on("item", [&g](Session &p, const QString &arg) { Inventory::show(g, p, arg); });
    on("use", [&g](Session &p, const QString &arg) { Inventory::use(g, p, arg); });
    on("equip", [&g](Session &p, const QString &arg) { Inventory::equip(g, p, arg); });
    on("unequip", [&g](Session &p, const QString &arg) { Inventory::unequip(g, p, arg); });
    on("take", [&g](Session &p, const QString &arg) { Inventory::take(g, p, arg); });
    on("new_shop", [&g](Session &p, const QString &arg) {
        // The shop tabs send "new_shop type <shop>".
        const QStringList words = arg.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // "type" plus one word passes that word on as the shop; anything else, including a bare
        // "new_shop", passes an empty string.
        Shops::list(g, p,
                    words.size() == 2 && words.first() == QLatin1String("type") ? words.last()
                                                                                : QString());
    });
    on("shop", [&g](Session &p, const QString &arg) { Shops::open(g, p, arg); });
    on("buy", [&g](Session &p, const QString &arg) { Shops::buy(g, p, arg); });
    on("sects", [&g](Session &p, const QString &) { Sects::list(g, p); });
    on("sect", [&g](Session &p, const QString &arg) { Sects::details(g, p, arg); });
    on("join", [&g](Session &p, const QString &arg) { Sects::join(g, p, arg); });
    on("learn", [&g](Session &p, const QString &) { Sects::learn(g, p); });
    on("leave", [&g](Session &p, const QString &arg) { Sects::leave(g, p, arg); });
    on("person", [&g](Session &p, const QString &arg) { Sects::person(g, p, arg); });
    on("sectvisit", [&g](Session &p, const QString &arg) { Sects::visit(g, p, arg); });
    on("map", [&g](Session &p, const QString &) { p.send(WorldMap::message(g, p)); });
    on("travel", [&g](Session &p, const QString &arg) { WorldMap::travel(g, p, arg); });
    on("inn", [&g](Session &p, const QString &arg) { Services::inn(g, p, arg); });
    on("ferry", [&g](Session &p, const QString &arg) { Services::ferry(g, p, arg); });
    on("password", [&g](Session &p, const QString &arg) { Services::password(g, p, arg); });
    on("who", [this](Session &p, const QString &) { who(p); });
    on("help", [this](Session &p, const QString &) { help(p); });
}

// Tries the verb table first, then the exits of the room, then the direction words for a fitting
// refusal. A registered verb therefore hides an exit with the same command. Verbs are matched with
// their case, so "Look" is not "look".
void Commands::run(Session *p, const QString &frame)
{
    const QString line = frame.trimmed();
    if (line.isEmpty())
        return;
    // Splits at the first blank only: "say hello there" gives the verb "say" and the argument
    // "hello there". Extra blanks around the argument are trimmed.
    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    const QString verb = blank < 0 ? line : line.left(blank);
    const QString arg = blank < 0 ? QString() : line.mid(blank + 1).trimmed();

    // One room block per arrival: the "look" right after an other-exit step is answered already.
    if (std::exchange(p->roomShownForLook, false) && line == QLatin1String("look"))
        return;

    // One lookup serves both the test and the call. A handler reports its own errors to the
    // player, so nothing is sent after it.
    const auto handler = m_handlers.constFind(verb);
    if (handler != m_handlers.constEnd()) {
        (*handler)(*p, arg);
        return;
    }
    // Exits are commands of their own: "north", "enter", "up" ...
    if (blank < 0 && move(*p, verb))
        return;
    // A word that is a direction but leads nowhere from this room gets its own answer. With an
    // argument, as in "north now", it counts as unknown.
    if (blank < 0 && (World::isCompass(verb) || !RoomView::directionName(verb).isEmpty()))
        p->send(Messages::text(QStringLiteral("这个方向没有出路。")));
    else
        p->send(what());
}

// Without a target the whole room is shown. Otherwise the id is tried on people in the room, then
// on items in the room, then on players, and the first match wins.
void Commands::look(Session &p, const QString &target)
{
    if (target.isEmpty()) {
        m_game.showRoom(&p);
        return;
    }
    const World &world = m_game.world();
    for (const World::Npc *npc : world.npcsIn(p.room)) {
        if (npc->id == target) {
            lookAtNpc(p, *npc);
            return;
        }
    }
    for (const World::Item *item : world.itemsIn(p.room)) {
        if (item->id != target)
            continue;
        // An item with a notice is answered by Services and never reaches the take button below.
        if (!item->notice.isEmpty()) {
            Services::notice(p, *item);
            return;
        }
        // The "taken/<id>" mark belongs to the character, so one player's taking does not remove
        // the button for another.
        const bool canTake = !item->take.isEmpty() &&
                             !Progress::has(p.character, QStringLiteral("taken/") + item->id);
        p.send(Messages::text(QStringLiteral("%1\n%2").arg(item->name, item->desc),
                              canTake ? Messages::buttons({{QStringLiteral("拿一件"),
                                                            QStringLiteral("take ") + item->id}})
                                      : QJsonArray()));
        return;
    }
    // The player found may be in another room; the reply then ends with a line saying where.
    if (const Session *other = m_game.player(target)) {
        const Character &c = other->character;
        const QString who =
            c.sex == QLatin1String("f") ? QStringLiteral("她") : QStringLiteral("他");
        // Null when the character is in no sect the world knows; the text below then uses the
        // wording for having none.
        const World::Sect *sect = world.sect(c.sect);
        p.send(Messages::text(
            QStringLiteral("【%1】%2\n%3性格重%4，%5，切磋胜过%6场。%7")
                .arg(c.title(), c.name, who, c.xinggeName(),
                     sect ? sect->name + QStringLiteral("弟子") : QStringLiteral("无门无派"))
                .arg(c.wins)
                .arg(other->room == p.room ? QString()
                                           : QStringLiteral("\n%1此刻在%2。")
                                                 .arg(who, world.room(other->room)->name))));
        return;
    }
    p.send(Messages::text(QStringLiteral("你要看什么？")));
}

// Button order is talk, the person's own buttons, the shop, then task offers. The commands they
// carry come back through run() as ordinary input.
void Commands::lookAtNpc(Session &p, const World::Npc &npc)
{
    QJsonArray buttons =
        Messages::buttons({{QStringLiteral("交谈"), QStringLiteral("ask ") + npc.id}});
    for (const QJsonValue &b : npc.buttons)
        buttons.append(b);
    if (!npc.shop.isEmpty())
        buttons.append(
            QJsonObject{{QLatin1String("name"), QStringLiteral("逛%1").arg(shopName(npc.shop))},
                        {QLatin1String("cmd"), QStringLiteral("shop ") + npc.shop}});
    // Offers are worked out from the character at each look, so they can differ between players
    // and between visits.
    for (const QJsonValue &offer : Tasks::offersOf(m_game.world(), p.character, npc.id))
        buttons.append(offer);
    p.send(Messages::text(QStringLiteral("%1\n%2").arg(npc.name, npc.desc), buttons));
}

// True means the command was an exit of this room, even if the step was refused, because the
// player has been answered. False is kept for "no such exit" and sends nothing, which lets run()
// choose the reply.
bool Commands::move(Session &p, const QString &cmd)
{
    const World &world = m_game.world();
    const World::Exit *exit = nullptr;
    // The loop runs to the end, so if two exits shared a command the last one would count.
    for (const World::Exit &e : world.room(p.room)->exits) {
        if (e.cmd == cmd)
            exit = &e;
    }
    if (!exit)
        return false;
    // Checked only once the exit is known, so a mistyped word during a bout still gets the usual
    // answer.
    if (p.fight) {
        p.send(Messages::text(QStringLiteral("你正在和人交手，走不开。")));
        return true;
    }
    // A guarded exit opens once the character has the mark "pass/<guard id>". Until then the step
    // becomes a challenge. The guard is dereferenced directly, so it must name a person the world
    // knows.
    if (!exit->guard.isEmpty() &&
        !Progress::has(p.character, QStringLiteral("pass/") + exit->guard)) {
        Services::challenge(p, *world.npc(exit->guard), *exit);
        return true;
    }
    // Empty for an exit that is no named direction; moveTo then gets an empty departure line
    // instead of one with a gap in it.
    const QString dir = RoomView::directionName(cmd);
    const QString name = p.character.name;
    // Walking about restores a little; the player's bars follow.
    const bool recovered = p.recover();
    m_game.moveTo(&p, exit->to,
                  dir.isEmpty() ? QString() : QStringLiteral("%1往%2离开了。").arg(name, dir),
                  RoomView::leaveText(cmd), Game::Way::Walk);
    // The bars are sent after the move, and only if recover() reported a change.
    if (recovered)
        p.send(Panels::hp(p));
    // Set after leaving by an exit that is no compass direction. The next non-blank command clears
    // it in run(), which drops that command only if it is exactly "look"; "l" still shows the
    // room.
    p.roomShownForLook = !World::isCompass(cmd);
    return true;
}

// Empty and overlong texts are refused with different messages before anything is broadcast.
void Commands::channel(Session &p, const QString &channelName, const QString &text)
{
    if (text.isEmpty()) {
        p.send(Messages::text(QStringLiteral("你想说什么？")));
        return;
    }
    if (text.size() > kMaxSpeechChars) {
        p.send(Messages::text(QStringLiteral("你说的话太长了。")));
        return;
    }
    // The key "changleName" is spelled the same in family(); the two messages must keep the same
    // shape.
    m_game.broadcast(Messages::json(QStringLiteral("messageInfo"),
                                    QJsonObject{{QLatin1String("id"), p.id()},
                                                {QLatin1String("changleName"), channelName},
                                                {QLatin1String("nickName"), p.character.name},
                                                {QLatin1String("message"), text}}));
}

// Membership is checked before the text, so a player without a sect learns that first, even with
// nothing typed.
void Commands::family(Session &p, const QString &text)
{
    const World::Sect *sect = m_game.world().sect(p.character.sect);
    if (!sect) {
        p.send(Messages::text(QStringLiteral("你还没有拜入门派，门派频道说不上话。")));
        return;
    }
    if (text.isEmpty() || text.size() > kMaxSpeechChars) {
        p.send(Messages::text(QStringLiteral("你想说什么？")));
        return;
    }
    // Built once, since every recipient gets the same line.
    const QString line = Messages::json(
        QStringLiteral("messageInfo"),
        QJsonObject{{QLatin1String("id"), p.id()},
                    {QLatin1String("changleName"), QStringLiteral("【%1】").arg(sect->name)},
                    {QLatin1String("nickName"), p.character.name},
                    {QLatin1String("message"), text}});
    // Goes through all players and picks those of the same sect; the sender is not skipped and so
    // sees the line too.
    for (Session *other : m_game.players()) {
        if (other->character.sect == sect->id)
            other->send(line);
    }
}

// The speaker gets the "you said" wording, the room the one with the character's name.
void Commands::say(Session &p, const QString &text)
{
    if (text.isEmpty() || text.size() > kMaxSpeechChars) {
        p.send(Messages::text(QStringLiteral("你想说什么？")));
        return;
    }
    p.send(Messages::text(QStringLiteral("你说道：“%1”").arg(text)));
    // The two-string arg() fills both places in one pass, so a "%2" inside a name is not replaced
    // by the spoken text.
    m_game.sendToRoom(
        p.room, Messages::text(QStringLiteral("%1说道：“%2”").arg(p.character.name, text)), &p);
}

// A person with a deal first checks whether it applies; if not, the person falls back to a random
// line of talk.
void Commands::ask(Session &p, const QString &npcId)
{
    for (const World::Npc *npc : m_game.world().npcsIn(p.room)) {
        if (npc->id != npcId)
            continue;
        if (const auto &deal = npc->deal) {
            Character &c = p.character;
            // The deal's flag records that it was made. Asking again then repeats the text without
            // taking the wanted item a second time.
            const bool done = Progress::has(c, deal->flag);
            // An empty needs or wants counts as met. Otherwise the character must hold the needed
            // mark and carry at least one of the wanted item.
            const bool ready = (deal->needs.isEmpty() || Progress::has(c, deal->needs)) &&
                               (deal->wants.isEmpty() || Progress::carried(c, deal->wants) > 0);
            if (done || ready) {
                if (!done) {
                    // The item and the flag are both dealt with before the save, so one save
                    // covers them. Saving in between could keep one without the other.
                    if (!deal->wants.isEmpty())
                        Progress::take(c, deal->wants);
                    Progress::set(c, deal->flag);
                    m_game.save(&p);
                }
                p.send(Messages::text(deal->text));
                return;
            }
        }
        // The random pick needs at least one line, so a person with no talk is handled apart.
        if (npc->talk.isEmpty())
            p.send(Messages::text(QStringLiteral("%1没有理你。").arg(npc->name)));
        else
            p.send(Messages::text(
                npc->talk.at(QRandomGenerator::global()->bounded(int(npc->talk.size())))));
        return;
    }
    p.send(Messages::text(QStringLiteral("这里没有这个人。")));
}

// A move is offered for each skill that has one and that the character knows at level 1 or above.
// combatcmd uses the list for its buttons, while fight() hands the bout the list as it stands at
// the start.
QList<Sparring::Move> Commands::moves(const Session &p) const
{
    QList<Sparring::Move> out;
    for (const World::Skill &s : m_game.world().skills()) {
        const int level = Progress::skillLevel(p.character, s);
        if (s.perform && level > 0)
            out.append({s.perform->cmd, s.perform->name, s.perform->nei,
                        s.type == QLatin1String("内功"), level});
    }
    return out;
}

// The checks run from target to player: the person is here, can spar, no bout is running, and hp
// is high enough. Nothing is changed until all four pass.
void Commands::fight(Session &p, const QString &npcId)
{
    const World::Npc *target = nullptr;
    for (const World::Npc *npc : m_game.world().npcsIn(p.room)) {
        if (npc->id == npcId)
            target = npc;
    }
    if (!target) {
        p.send(Messages::text(QStringLiteral("这里没有这个人。")));
        return;
    }
    if (!target->sparring) {
        p.send(Messages::text(QStringLiteral("%1摆摆手：“我可不会武功。”").arg(target->name)));
        return;
    }
    if (p.fight) {
        p.send(Messages::text(QStringLiteral("你正在和人交手。")));
        return;
    }
    // Refuses below 30% of full hp, multiplied out to avoid integer division. With gengu 20 the
    // maximum is 200, so 59 is refused (590 < 600) and 60 may fight.
    if (p.hp * 10 < p.character.maxHp() * 3) {
        p.send(Messages::text(
            QStringLiteral("你现在气血不足，先去回春堂治治伤，或者到醉仙楼住一晚吧。")));
        return;
    }
    const World &world = m_game.world();
    auto *bout =
        new Sparring(&p, *target, m_game.fightRoundMs(), Progress::attack(world, p.character),
                     Progress::defense(world, p.character), moves(p));
    // Stored before start(), so the bout can already be found through the session when its first
    // events happen.
    p.fight = bout;
    // Connected before start(), so that a bout ending at once is not missed. The lambda keeps the
    // target pointer for the length of the bout, so the world's people must stay in place until
    // then.
    QObject::connect(bout, &Sparring::finished, &m_game,
                     [this, target](Session *player, Sparring::Outcome outcome) {
                         fightEnded(*player, *target, outcome);
                     });
    bout->start();
}

// Pays out by result: 20 potential and the bounty for a win, 10 for a draw, 5 for any other
// outcome. There is no penalty.
void Commands::fightEnded(Session &p, const World::Npc &npc, Sparring::Outcome outcome)
{
    // Cleared first, so everything below and the player's next command see no bout; otherwise
    // move() and fight() would go on refusing.
    p.fight = nullptr;
    Character &c = p.character;
    int pot = 5;
    int silver = 0;
    if (outcome == Sparring::Outcome::Won) {
        pot = 20;
        // sparring is set here because fight() turns away people without it.
        silver = npc.sparring->bounty;
        ++c.wins;
        // Marks the win against this particular person, besides the general count that title()
        // reads.
        Progress::set(c, QStringLiteral("won/") + npc.id);
    } else if (outcome == Sparring::Outcome::Draw) {
        pot = 10;
    }
    c.pot += pot;
    c.money += silver;
    m_game.save(&p);
    // Silver is mentioned only when there is some: a win with a bounty of 0 reads like a draw
    // apart from the 20 points.
    p.send(Messages::text(silver > 0 ? QStringLiteral("你获得了%1点潜能，还从%2身上搜出%3两银子。")
                                           .arg(pot)
                                           .arg(npc.name)
                                           .arg(silver)
                                     : QStringLiteral("你获得了%1点潜能。").arg(pot)));
    p.send(Panels::hp(p));
}

// The first healer in the room does the work; with none there the player only gets a message.
void Commands::heal(Session &p)
{
    for (const World::Npc *npc : m_game.world().npcsIn(p.room)) {
        if (!npc->healer)
            continue;
        // The current values live in the session and the maxima come from the character. With
        // gengu, wuxing and shenfa all at 20 they become 200, 110 and 120.
        p.hp = p.character.maxHp();
        p.nei = p.character.maxNei();
        p.jing = p.character.maxJing();
        m_game.save(&p);
        p.send(Messages::text(
            QStringLiteral("%1给你推拿了一番，又喂你服下一粒丹药。你只觉得浑身舒泰。")
                .arg(npc->name)));
        p.send(Panels::hp(p));
        return;
    }
    p.send(Messages::text(QStringLiteral("这里没有大夫。")));
}

// Lists each player with the room they are in. The room is dereferenced directly, so every session
// must be in a room the world knows.
void Commands::who(Session &p)
{
    QStringList names;
    for (const Session *s : m_game.players())
        names << QStringLiteral("%1（%2）")
                     .arg(s->character.name, m_game.world().room(s->room)->name);
    // The count is filled in before the names are joined on, so a "%1" in a player's name is left
    // as it is.
    p.send(Messages::text(QStringLiteral("江湖中现有%1人：\n").arg(names.size()) +
                          names.join(QLatin1Char('\n'))));
}

// Sends the text first and the buttons as a second message. They issue "map" and "who", which must
// stay registered in the constructor.
void Commands::help(Session &p)
{
    p.send(Messages::text(
        QStringLiteral("点方向按钮走动，点人物查看、交谈、买卖和切磋。\n"
                       "首页：属性、武学、任务、门派、地图和商店。去过的地方，在地图上一点就到。\n"
                       "命令：look 查看，say 说话，chat/rumor/family 频道聊天，"
                       "ask <人物> 交谈，fight <人物> 切磋，who 在线，hp 状态。")));
    p.send(
        Messages::infoButton(Messages::buttons({{QStringLiteral("看地图"), QStringLiteral("map")},
                                                {QStringLiteral("在线"), QStringLiteral("who")}})));
}

} // namespace demo
