// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services.h"

#include "Game.h"
#include "Messages.h"
#include "Panels.h"
#include "Progress.h"
#include "RoomView.h"
#include "Session.h"

#include <QJsonArray>

namespace demo {

namespace {

// Runs the dialogs of the inn, the ferry, guarded exits and notices. Each handler first looks for
// a suitable character or exit in the player's current room, so a command sent from elsewhere gets
// only a refusal. The inn and the ferry are called twice: an empty argument sends the question,
// and the answer comes back as the same command with an argument. The password dialog instead
// keeps its state in the session's guardedExit, which challenge sets and password reads.
template <typename Pred> const World::Npc *npcHere(const Game &game, const Session &p, Pred pred)
{
    for (const World::Npc *npc : game.world().npcsIn(p.room)) {
        if (pred(*npc))
            return npc;
    }
    return nullptr;
}

// A count typed by the player: plain digits only, small enough to mean something.
std::optional<int> nights(const QString &text)
{
    const QString t = text.trimmed();
    // Two digits at most keep the value within 0 to 99, so toInt can't overflow and the price
    // stays small. The range of nights itself is checked by the caller.
    if (t.isEmpty() || t.size() > 2)
        return std::nullopt;
    for (const QChar c : t) {
        // Compared with the ASCII digits on purpose: QChar::isDigit would also accept digits of
        // other scripts.
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    return t.toInt();
}

} // namespace

// Asks for the number of nights when answer is empty, otherwise charges for them and refills all
// three pools. Every check comes before the first change, so a refused request leaves silver and
// pools as they were.
void Services::inn(Game &game, Session &p, const QString &answer)
{
    const World::Npc *host = npcHere(game, p, [](const World::Npc &n) { return n.inn > 0; });
    if (!host) {
        p.send(Messages::text(QStringLiteral("这里不是客栈。")));
        return;
    }
    if (answer.isEmpty()) {
        p.send(Messages::alert(QStringLiteral("1"),
                               QStringLiteral("%1笑道：“客官要住几晚？一晚%2两银子，住下便能养足"
                                              "精神，伤也好得快。”（1到%3晚）")
                                   .arg(host->name)
                                   .arg(host->inn)
                                   .arg(MaxNights),
                               QStringLiteral("inn $text"), {}, Messages::Input::Digits));
        return;
    }
    const auto count = nights(answer);
    // Catches text that is no number as well as 0 and counts above MaxNights: "0" and "31" parse
    // but are refused here, "abc" and "100" already came back empty from nights.
    if (!count || *count < 1 || *count > MaxNights) {
        p.send(Messages::text(QStringLiteral("%1一愣：“客官说的是几晚？本店最多住%2晚。”")
                                  .arg(host->name)
                                  .arg(MaxNights)));
        return;
    }
    Character &c = p.character;
    // An inn asking 10 silver a night takes 30 for 3 nights. The product is positive, since
    // npcHere picked a host with inn above 0 and the count is at least 1.
    const int price = *count * host->inn;
    if (c.money < price) {
        p.send(Messages::text(QStringLiteral("%1晚要%2两银子，你身上只有%3两。")
                                  .arg(*count)
                                  .arg(price)
                                  .arg(c.money)));
        return;
    }
    c.money -= price;
    p.hp = c.maxHp();
    p.nei = c.maxNei();
    p.jing = c.maxJing();
    // Saved after both the payment and the refill, so the two are handed over together.
    game.save(&p);
    p.send(Messages::text(QStringLiteral("你付了%1两银子，在客房里美美地睡了%2晚。醒来时神清气爽，"
                                         "伤也全好了。")
                              .arg(price)
                              .arg(*count)));
    p.send(Panels::hp(p));
}

// Lists the boatman's stops when to is empty, otherwise takes the fare and moves the player. The
// destination has to be one of this boatman's own stops, so a typed command can't reach any other
// room.
void Services::ferry(Game &game, Session &p, const QString &to)
{
    const World::Npc *boatman =
        npcHere(game, p, [](const World::Npc &n) { return !n.ferry.isEmpty(); });
    if (!boatman) {
        p.send(Messages::text(QStringLiteral("这里没有渡船。")));
        return;
    }
    if (to.isEmpty()) {
        QJsonArray choices;
        for (const World::Stop &stop : boatman->ferry)
            choices.append(Messages::choice(stop.name, QStringLiteral("ferry ") + stop.to));
        // "no" goes through the same lookup as a real stop and ends in the branch that calls the
        // trip off. No stop may therefore use "no" as its target.
        choices.append(Messages::choice(QStringLiteral("不坐了"), QStringLiteral("ferry no")));
        p.send(Messages::alert(QStringLiteral("2"),
                               QStringLiteral("%1问道：“客官要去哪里？船钱%2两银子。”")
                                   .arg(boatman->name)
                                   .arg(boatman->fare),
                               {}, choices));
        return;
    }
    const World::Stop *stop = nullptr;
    // The loop runs to the end, so of two stops with the same target the last one supplies the
    // name.
    for (const World::Stop &s : boatman->ferry) {
        if (s.to == to)
            stop = &s;
    }
    if (!stop) {
        p.send(Messages::text(QStringLiteral("你打消了坐船的念头。")));
        return;
    }
    // Checked only once a stop is chosen, so a player in a fight can still open the list or
    // decline the trip.
    if (p.fight) {
        p.send(Messages::text(QStringLiteral("你正在和人交手，走不开。")));
        return;
    }
    Character &c = p.character;
    if (c.money < boatman->fare) {
        p.send(Messages::text(QStringLiteral("%1摇摇头：“没有船钱可不行，%2两银子。”")
                                  .arg(boatman->name)
                                  .arg(boatman->fare)));
        return;
    }
    c.money -= boatman->fare;
    game.moveTo(
        &p, stop->to, QStringLiteral("%1上了渡船，往%2去了。").arg(c.name, stop->name),
        QStringLiteral("你付了%1两银子，跳上渡船。%2撑起竹篙，小船在江上摇摇晃晃，不多时便到了%3。")
            .arg(boatman->fare)
            .arg(boatman->name, stop->name));
}

// Remembers which exit is being guarded and offers the guard's choices beside a free text field.
// The guard's own guard data is read without a test, so the caller must pass a character that has
// it.
void Services::challenge(Session &p, const World::Npc &guard, const World::Exit &exit)
{
    p.guardedExit = exit.cmd;
    QJsonArray choices;
    for (const QString &guess : guard.guard->choices)
        choices.append(Messages::choice(guess, QStringLiteral("password ") + guess));
    // Sent without a guess, which password takes as walking away.
    choices.append(Messages::choice(QStringLiteral("我走错了"), QStringLiteral("password")));
    p.send(Messages::alert(QStringLiteral("3"), guard.guard->prompt,
                           QStringLiteral("password $text"), choices));
}

// Judges the answer for the exit stored by challenge. An empty or wrong answer clears guardedExit,
// so the player must try the exit again before another guess counts.
void Services::password(Game &game, Session &p, const QString &answer)
{
    const World::Room *room = game.world().room(p.room);
    const World::Exit *exit = nullptr;
    for (const World::Exit &e : room->exits) {
        // The stored command is matched against the exits of the room the player is in now. After
        // a move it usually finds nothing, and a same-named exit counts only if it has a guard
        // too.
        if (!p.guardedExit.isEmpty() && e.cmd == p.guardedExit && !e.guard.isEmpty())
            exit = &e;
    }
    if (!exit) {
        p.send(Messages::text(QStringLiteral("没有人问你口令。")));
        return;
    }
    const World::Npc *guard = game.world().npc(exit->guard);
    if (answer.trimmed().isEmpty()) {
        p.guardedExit.clear();
        p.send(Messages::text(QStringLiteral("你转身走开了。%1哼了一声。").arg(guard->name)));
        return;
    }
    if (answer.trimmed() != guard->guard->password) {
        p.guardedExit.clear();
        p.send(Messages::text(
            QStringLiteral("%1喝道：“口令不对！再胡闹就把你抓起来！”").arg(guard->name)));
        return;
    }
    // The mark is keyed by the guard's id, not by the exit, so exits watched by the same guard
    // share it.
    Progress::set(p.character, QStringLiteral("pass/") + guard->id);
    game.moveTo(&p, exit->to, {},
                QStringLiteral("%1收起长枪：“原来是自己人，进去吧。”\n%2")
                    .arg(guard->name, RoomView::leaveText(exit->cmd)));
}

void Services::notice(Session &p, const World::Item &board)
{
    p.send(Messages::alert(QStringLiteral("4"), board.notice));
}

} // namespace demo
