// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sects.h"

#include "Game.h"
#include "Messages.h"
#include "Panels.h"
#include "Progress.h"
#include "Session.h"
#include "Training.h"
#include "WorldMap.h"

#include <QJsonArray>
#include <QJsonObject>

namespace demo {

namespace {

// Answers a player's sect commands with messages, reading sects, people and rooms from World and
// keeping no state of its own. Membership lives in the session's character as a sect id, empty for
// none; join and leave change it together with the sect's skill and then save. The buttons carry
// command strings such as "sect <id>" or "leave confirm", through which one answer leads to the
// next request. Practice is handed to Training and movement to WorldMap.
QString detailsMessage(const World &world, const Session &p, const World::Sect &s)
{
    QJsonArray buttons;
    // A member may learn or leave, a player without a sect may join, and a member of another sect
    // gets neither, because join would refuse until the old sect is left.
    if (p.character.sect == s.id) {
        buttons = Messages::buttons({{QStringLiteral("学艺"), QStringLiteral("learn")},
                                     {QStringLiteral("退出门派"), QStringLiteral("leave")}});
    } else if (p.character.sect.isEmpty()) {
        buttons = Messages::buttons({{QStringLiteral("拜师入门"), QStringLiteral("join ") + s.id}});
    }
    // Added for everybody, since visiting does not depend on membership.
    buttons.append(QJsonObject{{QLatin1String("name"), QStringLiteral("前往")},
                               {QLatin1String("cmd"), QStringLiteral("sectvisit ") + s.id}});
    QJsonArray npcs;
    for (const QString &id : s.people) {
        // Relies on the world data: each id in people must name an NPC, and the sect's skill below
        // must exist as well.
        const World::Npc *n = world.npc(id);
        npcs.append(QJsonObject{{QLatin1String("name"), n->name},
                                {QLatin1String("cmd"), QStringLiteral("person ") + id}});
    }
    const World::Skill *skill = world.skill(s.skill);
    QString info = s.info + QStringLiteral("\n本门武功：%1（%2）").arg(skill->name, skill->type);
    if (p.character.sect == s.id)
        info += QStringLiteral("\n你是本门弟子。");
    return Messages::json(QStringLiteral("new_martialArt_f2"),
                          QJsonObject{{QLatin1String("name"), s.name},
                                      {QLatin1String("info"), info},
                                      {QLatin1String("buttons"), buttons},
                                      {QLatin1String("npcs"), npcs}});
}

} // namespace

void Sects::list(Game &game, Session &p)
{
    QJsonArray rows;
    for (const World::Sect &s : game.world().sects()) {
        const QString name =
            p.character.sect == s.id ? s.name + QStringLiteral("（本门）") : s.name;
        // The row's command brings the player to that sect's page, so the id goes into it and the
        // name, which may carry the mark for the own sect, is only for display.
        rows.append(QJsonObject{{QLatin1String("name"), name},
                                {QLatin1String("info"), s.info},
                                {QLatin1String("cmd"), QStringLiteral("sect ") + s.id}});
    }
    p.send(Messages::json(QStringLiteral("new_martialArt"), rows));
}

void Sects::details(Game &game, Session &p, const QString &id)
{
    const World::Sect *s = game.world().sect(id);
    if (!s) {
        p.send(Messages::text(QStringLiteral("没有这个门派。")));
        return;
    }
    p.send(Messages::bare(QStringLiteral("close_f1")));
    p.send(detailsMessage(game.world(), p, *s));
}

// The checks run from general to specific: the sect must exist, the player must not be in it
// already, must not belong to another one, and must stand in its home room. Nothing is changed
// until all four have passed.
void Sects::join(Game &game, Session &p, const QString &id)
{
    const World &world = game.world();
    const World::Sect *s = world.sect(id);
    Character &c = p.character;
    if (!s) {
        p.send(Messages::text(QStringLiteral("没有这个门派。")));
        return;
    }
    if (c.sect == s->id) {
        p.send(Messages::text(QStringLiteral("你已经是%1弟子了。").arg(s->name)));
        return;
    }
    if (!c.sect.isEmpty()) {
        p.send(Messages::text(QStringLiteral("你已是%1弟子，要改投门派，得先退出本门。")
                                  .arg(world.sect(c.sect)->name)));
        return;
    }
    const World::Npc *master = world.npc(s->master);
    // Joining happens in person. The refusal names the hall and the master so that the player
    // knows where to go.
    if (p.room != s->home) {
        p.send(Messages::text(QStringLiteral("要拜入%1，得亲自去%2拜见%3。")
                                  .arg(s->name, world.room(s->home)->name, master->name)));
        return;
    }
    c.sect = s->id;
    // Raises the sect's skill to at least level 1 without lowering it: level 0 becomes 1, level 5
    // stays 5.
    Progress::setSkillLevel(c, s->skill, qMax(1, Progress::skillLevel(c, *world.skill(s->skill))));
    // Saved after both changes, so that membership and the first skill level are stored together.
    game.save(&p);
    p.send(Messages::text(
        QStringLiteral("你恭恭敬敬地向%1磕了三个头。%1点头道：“好，从今日起，你便是%2"
                       "弟子。先传你一招%3，好生练习。”")
            .arg(master->name, s->name, s->skill)));
    p.send(Messages::infoButton(Messages::buttons(
        {{QStringLiteral("门派"), QStringLiteral("sect ") + s->id},
         {QStringLiteral("查看%1").arg(s->skill), QStringLiteral("skill ") + s->skill}})));
    // Tells the sect's other members who are in the game now. The new member is skipped, having
    // the same sect by this point.
    for (Session *other : game.players()) {
        if (other != &p && other->character.sect == s->id)
            other->send(
                Messages::text(QStringLiteral("【门派】%1拜入了本门，大家多多照应。").arg(c.name)));
    }
}

// Takes the sect from the character, not from the command, so a player can only learn the skill of
// the own sect.
void Sects::learn(Game &game, Session &p)
{
    const World::Sect *s = game.world().sect(p.character.sect);
    if (!s) {
        p.send(Messages::text(QStringLiteral("你还没有拜入任何门派。")));
        return;
    }
    p.send(Messages::text(QStringLiteral("你向师门请教%1的要诀。").arg(s->skill)));
    Training::practise(game, p, s->skill);
}

// Runs in two passes. Anything but "confirm" only shows the question and changes nothing; its
// first choice sends "leave confirm", which comes back here and goes through.
void Sects::leave(Game &game, Session &p, const QString &confirm)
{
    const World::Sect *s = game.world().sect(p.character.sect);
    if (!s) {
        p.send(Messages::text(QStringLiteral("你还没有拜入任何门派。")));
        return;
    }
    if (confirm != QLatin1String("confirm")) {
        p.send(Messages::alert(
            QStringLiteral("2"),
            QStringLiteral("退出%1后，本门武功%2便会荒废。确定要退出吗？").arg(s->name, s->skill),
            {},
            QJsonArray{
                Messages::choice(QStringLiteral("确定退出"), QStringLiteral("leave confirm")),
                Messages::choice(QStringLiteral("再想想"), QStringLiteral("sect ") + s->id)}));
        return;
    }
    // s points to the world's sect, not into the character, so its skill and name can still be
    // used after the id is cleared.
    p.character.sect.clear();
    Progress::forget(p.character, s->skill);
    game.save(&p);
    // The open page still offers the member's buttons, so it is closed once the player has left.
    p.send(Messages::bare(QStringLiteral("close_f2")));
    p.send(Messages::text(QStringLiteral("你脱离了%1，从此又是无门无派的江湖散人。").arg(s->name)));
}

void Sects::person(Game &game, Session &p, const QString &id)
{
    const World &world = game.world();
    const World::Npc *n = world.npc(id);
    // An NPC without a sect is answered like an unknown one, since the button below needs a sect
    // to lead to.
    if (!n || n->sect.isEmpty()) {
        p.send(Messages::text(QStringLiteral("没有这个人。")));
        return;
    }
    p.send(Messages::text(
        QStringLiteral("%1：%2\n此刻在%3。").arg(n->name, n->desc, world.room(n->room)->name)));
    p.send(Messages::infoButton(
        Messages::buttons({{QStringLiteral("前往拜见"), QStringLiteral("sectvisit ") + n->sect}})));
}

void Sects::visit(Game &game, Session &p, const QString &id)
{
    const World::Sect *s = game.world().sect(id);
    if (!s) {
        p.send(Messages::text(QStringLiteral("没有这个门派。")));
        return;
    }
    // Asked before the page closes, so a player who cannot travel keeps the sect page open.
    if (!WorldMap::canTravel(game, p, s->home))
        return;
    // Off the sect page first, to where the player came from.
    p.send(Messages::bare(QStringLiteral("close_f2")));
    // Comes after the close message, so that whatever the journey sends reaches a client that has
    // already left the page.
    WorldMap::travel(game, p, s->home);
}

} // namespace demo
