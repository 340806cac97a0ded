// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tasks.h"

#include "Game.h"
#include "Messages.h"
#include "Panels.h"
#include "Progress.h"
#include "Session.h"

#include <QJsonObject>

namespace demo {

namespace {

// Works out where a character stands with each task and carries out the listing, accepting and
// completing. Only "taken" and "done" are stored in the character's progress; the other states are
// derived afresh by state from the task data, so nothing has to be updated when a goal is reached.
// The listing, the offers and both commands ask state before they act, and accept and select are
// the two places that write a new one.
const QString kTaken = QStringLiteral("taken");
const QString kDone = QStringLiteral("done");

// Text added to a task's name in the list. The giver is looked up only for Offered, a state that
// needs a giver to be set; that giver must exist in the world.
QString suffix(Tasks::State state, const World &world, const World::Task &t)
{
    switch (state) {
    case Tasks::State::Offered:
        return QStringLiteral("（找%1接）").arg(world.npc(t.giver)->name);
    case Tasks::State::Ready:
        return QStringLiteral("（可交）");
    case Tasks::State::Done:
        return QStringLiteral("（已完成）");
    case Tasks::State::Locked:
    case Tasks::State::Taken:
        break;
    }
    return {};
}

} // namespace

// Checks the goal against the character's present record. A "have" goal looks at what is owned
// now, so it can stop being met if the item goes away.
bool Tasks::goalReached(const World &world, const Character &c, const World::Goal &goal)
{
    if (goal.kind == QLatin1String("visit"))
        return Progress::visited(c, goal.target);
    if (goal.kind == QLatin1String("win"))
        return Progress::has(c, QStringLiteral("won/") + goal.target);
    if (goal.kind == QLatin1String("have"))
        return Progress::owns(world, c, goal.target);
    if (goal.kind == QLatin1String("sect"))
        return !c.sect.isEmpty();
    // Any other kind names a progress mark directly.
    return Progress::has(c, goal.target);
}

// The order of the tests sets the priority: a finished task stays done whatever else has changed,
// and a missing predecessor hides a task even if its goal is already met.
Tasks::State Tasks::state(const World &world, const Character &c, const World::Task &t)
{
    const QString stored = Progress::taskState(c, t.id);
    if (stored == kDone)
        return State::Done;
    if (!t.after.isEmpty() && Progress::taskState(c, t.after) != kDone)
        return State::Locked;
    // A task without a giver is never offered. It counts as taken as soon as its predecessor is
    // done, without anything being stored.
    if (!t.giver.isEmpty() && stored != kTaken)
        return State::Offered;
    // The goal may have been met before the task was accepted, in which case it is ready at once.
    return goalReached(world, c, t.goal) ? State::Ready : State::Taken;
}

// Sends the visible tasks with the finished ones last, each group in world order. Locked tasks are
// left out, so a player doesn't see what comes later.
void Tasks::list(Game &game, Session &p)
{
    const World &world = game.world();
    QJsonArray open;
    QJsonArray done;
    for (const World::Task &t : world.tasks()) {
        const State s = state(world, p.character, t);
        if (s == State::Locked)
            continue;
        const QJsonObject row{{QLatin1String("taskName"), t.name + suffix(s, world, t)},
                              {QLatin1String("taskInfo"), t.info},
                              {QLatin1String("cmd"), QStringLiteral("task ") + t.id}};
        (s == State::Done ? done : open).append(row);
    }
    for (const QJsonValue &row : std::as_const(done))
        open.append(row);
    p.send(Messages::json(QStringLiteral("new_task"), open));
}

// Answers a click on a task row, and completes the task if it is ready. The player may do this
// from any room, as the giver's presence isn't checked.
void Tasks::select(Game &game, Session &p, const QString &id)
{
    const World &world = game.world();
    const World::Task *t = world.task(id);
    // An unknown id is treated as Locked, which gives both the same answer and means t is not null
    // in the cases that follow.
    const State s = t ? state(world, p.character, *t) : State::Locked;
    switch (s) {
    case State::Locked:
        p.send(Messages::text(QStringLiteral("没有这个任务。")));
        return;
    case State::Done:
        p.send(Messages::text(QStringLiteral("任务「%1」你已经完成了。").arg(t->name)));
        return;
    case State::Offered:
        p.send(Messages::text(QStringLiteral("「%1」：去%2找%3接这个任务。")
                                  .arg(t->name, world.room(world.npc(t->giver)->room)->name,
                                       world.npc(t->giver)->name)));
        return;
    case State::Taken:
        p.send(Messages::text(QStringLiteral("「%1」：%2").arg(t->name, t->hint)));
        return;
    case State::Ready:
        break;
    }
    Character &c = p.character;
    // Marked done before the reward and the save, so a repeated command meets the Done case and
    // the reward is paid once. The item of a "have" goal is not taken away.
    Progress::setTaskState(c, t->id, kDone);
    c.money += t->money;
    c.pot += t->pot;
    game.save(&p);
    p.send(Messages::bare(QStringLiteral("close_task")));
    QStringList reward;
    if (t->money > 0)
        reward << QStringLiteral("%1两银子").arg(t->money);
    if (t->pot > 0)
        reward << QStringLiteral("%1点潜能").arg(t->pot);
    QStringList next;
    // Collects the tasks that name this one as their predecessor. They were locked until the mark
    // above was set, so they are the ones this completion opens up.
    for (const World::Task &later : world.tasks()) {
        if (later.after == t->id)
            next << QStringLiteral("「%1」").arg(later.name);
    }
    QString text = QStringLiteral("任务「%1」完成！你得到了%2。")
                       .arg(t->name, reward.join(QStringLiteral("和")));
    if (!next.isEmpty())
        text += QStringLiteral("\n新的任务：") + next.join(QStringLiteral("、"));
    p.send(Messages::text(text, next.isEmpty() ? QJsonArray()
                                               : Messages::buttons({{QStringLiteral("看看任务"),
                                                                     QStringLiteral("tasks")}})));
    p.send(Panels::hp(p));
}

// Takes on an offered task from a giver standing in the same room.
void Tasks::accept(Game &game, Session &p, const QString &id)
{
    const World &world = game.world();
    const World::Task *t = world.task(id);
    // Refuses unknown, locked, taken and finished tasks alike. This also keeps the item in gives
    // from being handed out twice, and ensures the task has a giver for the lines below.
    if (!t || state(world, p.character, *t) != State::Offered) {
        p.send(Messages::text(QStringLiteral("现在没有这个任务可接。")));
        return;
    }
    // The command can be typed anywhere, so the giver is looked for among those present in the
    // room.
    bool here = false;
    for (const World::Npc *npc : world.npcsIn(p.room))
        here = here || npc->id == t->giver;
    if (!here) {
        p.send(Messages::text(QStringLiteral("这里没有人给你这个任务。")));
        return;
    }
    Progress::setTaskState(p.character, t->id, kTaken);
    QString text = QStringLiteral("%1道：“%2”").arg(world.npc(t->giver)->name, t->info);
    if (!t->gives.isEmpty()) {
        Progress::give(p.character, t->gives);
        text += QStringLiteral("\n你收下了%1。").arg(world.goods(t->gives)->name);
    }
    // Saved after the item is given, so the taken mark and the item are stored together.
    game.save(&p);
    p.send(Messages::text(text + QStringLiteral("\n（接下任务「%1」）").arg(t->name)));
}

// Buttons for the tasks this character can hand out now. The command in each leads to accept,
// which checks the state again because the player may press a button that is out of date.
QJsonArray Tasks::offersOf(const World &world, const Character &c, const QString &npc)
{
    QJsonArray out;
    for (const World::Task &t : world.tasks()) {
        if (t.giver == npc && state(world, c, t) == State::Offered)
            out.append(QJsonObject{{QLatin1String("name"), QStringLiteral("接任务：") + t.name},
                                   {QLatin1String("cmd"), QStringLiteral("accept ") + t.id}});
    }
    return out;
}

} // namespace demo
