// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Training.h"

#include "Game.h"
#include "Messages.h"
#include "Panels.h"
#include "Progress.h"
#include "Session.h"

namespace demo {

// Answers a player's requests about a skill and spends the character's stored points on growth.
// show and practise first look up the skill and its level, where an unknown name counts as level 0
// and ends with the same refusal as an unlearnt skill. practise trades potential for a level and
// meditate trades jing for nei; both refuse during a fight, change the state, save it, and only
// then report.
void Training::show(Game &game, Session &p, const QString &name)
{
    const World::Skill *s = game.world().skill(name);
    const int level = s ? Progress::skillLevel(p.character, *s) : 0;
    if (level <= 0) {
        p.send(Messages::text(QStringLiteral("你还没有学过这门功夫。")));
        return;
    }
    QString text = QStringLiteral("【%1】%2　%3级\n%4\n再练一级需要%5点潜能，你现有%6点。")
                       .arg(s->name, s->type)
                       .arg(level)
                       .arg(s->info)
                       .arg(cost(level))
                       .arg(p.character.pot);
    if (s->perform)
        text += QStringLiteral("\n战斗中可以施展「%1」，耗费%2点内力。")
                    .arg(s->perform->name)
                    .arg(s->perform->nei);
    p.send(Messages::text(text));
    p.send(Messages::infoButton(
        Messages::buttons({{QStringLiteral("练习"), QStringLiteral("practise ") + s->name}})));
}

void Training::practise(Game &game, Session &p, const QString &name)
{
    const World::Skill *s = game.world().skill(name);
    Character &c = p.character;
    // A level above 0 also proves that s is not null, so the code after the guard may dereference
    // it.
    const int level = s ? Progress::skillLevel(c, *s) : 0;
    if (level <= 0) {
        p.send(Messages::text(QStringLiteral("你还没有学过这门功夫。")));
        return;
    }
    if (p.fight) {
        p.send(Messages::text(QStringLiteral("正打着呢，哪有工夫练功。")));
        return;
    }
    if (level >= MaxLevel) {
        p.send(Messages::text(QStringLiteral("你的%1已经练到了顶。").arg(s->name)));
    } else if (c.pot < cost(level)) {
        p.send(Messages::text(QStringLiteral("你的潜能不够，练%1需要%2点潜能。去切磋或者做任务吧。")
                                  .arg(s->name)
                                  .arg(cost(level))));
    } else {
        // The price follows the level held before the raise: going from 10 to 11 takes 10 points.
        c.pot -= cost(level);
        Progress::setSkillLevel(c, s->name, level + 1);
        game.save(&p);
        p.send(Messages::text(QStringLiteral("你用心练习了一阵%1，功夫有所长进。（%2级）")
                                  .arg(s->name)
                                  .arg(level + 1)));
        p.send(Panels::hp(p));
    }
    // Reached after a raise, at the top level and when potential is short, but not after the early
    // returns.
    p.send(Panels::skills(game.world(), p, s->type, QStringLiteral("skill_page")));
}

void Training::meditate(Game &game, Session &p)
{
    const Character &c = p.character;
    if (p.fight) {
        p.send(Messages::text(QStringLiteral("正打着呢，哪有工夫打坐。")));
        return;
    }
    if (p.nei >= c.maxNei()) {
        p.send(Messages::text(QStringLiteral("你的内力已经充盈，不必再打坐了。")));
        return;
    }
    // Limited by the room left and by half the jing: with 40 nei of room and 50 jing the gain is
    // 25. With 0 or 1 jing the half rounds to 0, which the next test refuses.
    const int gain = qMin(c.maxNei() - p.nei, p.jing / 2);
    if (gain <= 0) {
        p.send(Messages::text(QStringLiteral("你精神不济，坐不住。去客栈睡一觉吧。")));
        return;
    }
    p.nei += gain;
    p.jing -= gain;
    game.save(&p);
    p.send(Messages::text(QStringLiteral("你盘膝坐下，运气吐纳，内力恢复了%1点。").arg(gain)));
    p.send(Panels::hp(p));
}

} // namespace demo
