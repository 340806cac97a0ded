// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Panels.h"

#include "Messages.h"
#include "Progress.h"
#include "Session.h"
#include "World.h"

#include <QJsonArray>
#include <QJsonObject>

namespace demo {

namespace {

// Builds the messages that fill the client's navigation bar, status bars and character windows.
// Each builder reads the session's character without changing it, looks up names and descriptions
// in the world where it needs them, and packs the result with Messages::json under the code of its
// panel. Strength figures come from Progress, so the score and equipment panels show the same
// numbers. Buttons carry command text such as "item <id>" or "unequip weapon", which must stay in
// step with the commands the server accepts.
QJsonObject pool(int current, int max)
{
    return {{QLatin1String("max"), max}, {QLatin1String("current"), current}};
}

// Leaves the "explain" key out altogether when there is no explanation, rather than sending an
// empty one.
QJsonObject row(const QString &name, const QJsonValue &value, const QString &explain = {})
{
    QJsonObject o{{QLatin1String("name"), name}, {QLatin1String("value"), value}};
    if (!explain.isEmpty())
        o.insert(QLatin1String("explain"), explain);
    return o;
}

// Any slot other than "weapon" is labelled as armour, so a third slot would need its own case
// here.
QString slotName(const QString &slot)
{
    return slot == QLatin1String("weapon") ? QStringLiteral("兵器") : QStringLiteral("护甲");
}

} // namespace

QString Panels::navigation()
{
    QJsonArray nav;
    // The array keeps this order, so it is also the order in which the entries are sent. The
    // commands are plain ASCII and can go through QLatin1String, while the labels are UTF-16 and
    // need fromUtf16.
    const std::pair<const char *, const char16_t *> entries[] = {{"enterMap", u"闯荡江湖"},
                                                                 {"score", u"属性"},
                                                                 {"skills", u"武学"},
                                                                 {"tasks", u"任务"},
                                                                 {"sects", u"门派"},
                                                                 {"map", u"地图"},
                                                                 {"new_shop type huodong", u"商店"},
                                                                 {"who", u"在线"},
                                                                 {"help", u"帮助"}};
    for (const auto &[cmds, text] : entries)
        nav.append(QJsonObject{{QLatin1String("cmds"), QLatin1String(cmds)},
                               {QLatin1String("text"), QString::fromUtf16(text)}});
    return Messages::json(QStringLiteral("new_navigation"), nav);
}

QString Panels::hp(const Session &p)
{
    const Character &c = p.character;
    // Only "f" reads as female; every other value, an empty one included, gets the male wording.
    // The score panel applies the same test.
    const QString who =
        c.sex == QLatin1String("f") ? QStringLiteral("少女") : QStringLiteral("少年");
    // Current values come from the session, while the upper bounds are worked out by the
    // character, so a change in attributes shows up in the bounds at the next message.
    return Messages::json(
        QStringLiteral("hp"),
        QJsonObject{{QLatin1String("hp"), pool(p.hp, c.maxHp())},
                    {QLatin1String("nei"), pool(p.nei, c.maxNei())},
                    {QLatin1String("jing"), pool(p.jing, c.maxJing())},
                    {QLatin1String("pot"), c.pot},
                    {QLatin1String("text"), QStringLiteral("重%1的%2").arg(c.xinggeName(), who)},
                    {QLatin1String("title"), c.title()},
                    {QLatin1String("name"), c.name}});
}

QString Panels::score(const World &world, const Session &p)
{
    const Character &c = p.character;
    // Null when the world has no sect under that id; the row then reads 无.
    const World::Sect *sect = world.sect(c.sect);
    const QJsonArray items{
        row(QStringLiteral("姓名"), c.name),
        row(QStringLiteral("性别"),
            c.sex == QLatin1String("f") ? QStringLiteral("女") : QStringLiteral("男")),
        row(QStringLiteral("称号"), c.title()),
        row(QStringLiteral("性格"), c.xinggeName()),
        row(QStringLiteral("门派"), sect ? sect->name : QStringLiteral("无")),
        row(QStringLiteral("银两"), c.money),
        row(QStringLiteral("膂力"), c.bili, QStringLiteral("膂力越高，出手越重。")),
        row(QStringLiteral("悟性"), c.wuxing, QStringLiteral("悟性越高，内力越深厚。")),
        row(QStringLiteral("根骨"), c.gengu, QStringLiteral("根骨越好，气血越充足。")),
        row(QStringLiteral("身法"), c.shenfa, QStringLiteral("身法越好，越容易躲开攻击。")),
        row(QStringLiteral("攻击"), Progress::attack(world, c),
            QStringLiteral("由膂力、拳脚兵刃功夫和所持兵器而定。")),
        row(QStringLiteral("防御"), Progress::defense(world, c),
            QStringLiteral("由招架功夫和所穿护甲而定。")),
        row(QStringLiteral("潜能"), c.pot, QStringLiteral("切磋和完成任务所得，用来练习武功。")),
        row(QStringLiteral("切磋胜场"), c.wins)};
    return Messages::json(QStringLiteral("newScore"), QJsonObject{{QLatin1String("items"), items}});
}

QString Panels::skills(const World &world, const Session &p, const QString &type,
                       const QString &code)
{
    // The type may come straight from a command, so an unknown or empty one falls back to the
    // first category instead of giving an empty panel.
    const QString chosen = World::skillTypes().contains(type) ? type : World::skillTypes().first();
    QJsonArray types;
    // All categories are sent whichever is chosen, each with the command that reopens the panel on
    // it.
    for (const QString &name : World::skillTypes())
        types.append(QJsonObject{{QLatin1String("name"), name},
                                 {QLatin1String("cmd"), QStringLiteral("skills ") + name}});
    QJsonArray rows;
    for (const World::Skill &s : world.skills()) {
        // The level is the stored one or else the skill's starting level, so a skill that begins
        // above 0 is listed without having been practised. Skills at 0 count as not learnt and are
        // left out.
        const int level = Progress::skillLevel(p.character, s);
        if (s.type != chosen || level <= 0)
            continue;
        // The level goes out as a string here, not as a JSON number.
        rows.append(QJsonObject{{QLatin1String("lev"), QString::number(level)},
                                {QLatin1String("name"), s.name},
                                {QLatin1String("cmd"), QStringLiteral("skill ") + s.name},
                                {QLatin1String("info"), s.info}});
    }
    // The meditation button is added for every category, even when no skill is listed.
    const QJsonArray buttons =
        Messages::buttons({{QStringLiteral("打坐"), QStringLiteral("dazuo")}});
    return Messages::json(code, QJsonObject{{QLatin1String("skills"), rows},
                                            {QLatin1String("buttons"), buttons},
                                            {QLatin1String("types"), types},
                                            {QLatin1String("type"), chosen}});
}

QString Panels::bag(const World &world, const Session &p)
{
    QJsonArray items;
    for (auto it = p.character.inventory.begin(); it != p.character.inventory.end(); ++it) {
        // An id the world does not know is left out of the panel but stays in the inventory,
        // because the session is const here.
        const World::Goods *g = world.goods(it.key());
        if (!g)
            continue;
        // Three of one item read as "name×3"; a single one shows the bare name.
        const QString label =
            it.value() > 1 ? QStringLiteral("%1×%2").arg(g->name).arg(it.value()) : g->name;
        items.append(QJsonObject{{QLatin1String("name"), label},
                                 {QLatin1String("cmd"), QStringLiteral("item ") + g->id}});
    }
    // Money is sent as text in this panel, whereas the score panel sends the value itself.
    return Messages::json(QStringLiteral("newBag"),
                          QJsonObject{{QLatin1String("money"), QString::number(p.character.money)},
                                      {QLatin1String("items"), items}});
}

QString Panels::equipment(const World &world, const Session &p)
{
    QJsonArray items;
    // Both slots are sent every time, weapon first, so the client gets two rows even for a
    // character wearing nothing.
    for (const QString &slot : {QStringLiteral("weapon"), QStringLiteral("armor")}) {
        const World::Goods *g = world.goods(Progress::equipped(p.character, slot));
        // A slot whose goods cannot be found shows the hint on how to equip something; its unequip
        // command is sent all the same.
        items.append(QJsonObject{
            {QLatin1String("name"), slotName(slot)},
            {QLatin1String("cmds"), QStringLiteral("unequip ") + slot},
            {QLatin1String("info"), g ? g->name + QStringLiteral("：") + g->info
                                      : QStringLiteral("（空）点背包里的物品可以装备。")}});
    }
    // These totals already include the worn weapon and armour, along with the skills that Progress
    // counts.
    const QString summary = QStringLiteral("攻击 %1　防御 %2　点一件装备可以卸下。")
                                .arg(Progress::attack(world, p.character))
                                .arg(Progress::defense(world, p.character));
    return Messages::json(QStringLiteral("newEqu"), QJsonObject{{QLatin1String("text"), summary},
                                                                {QLatin1String("items"), items}});
}

} // namespace demo
