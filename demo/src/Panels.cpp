#include "Panels.h"

#include "Messages.h"
#include "Session.h"

#include <QJsonArray>
#include <QJsonObject>

namespace demo {

namespace {

QJsonObject pool(int current, int max)
{
    return {{QLatin1String("max"), max}, {QLatin1String("current"), current}};
}

QJsonObject row(const QString &name, const QJsonValue &value, const QString &explain = {})
{
    QJsonObject o{{QLatin1String("name"), name}, {QLatin1String("value"), value}};
    if (!explain.isEmpty())
        o.insert(QLatin1String("explain"), explain);
    return o;
}

struct Task
{
    const char16_t *name;
    const char16_t *info;
    const char *room; // visiting it completes the task; null: win a sparring
    const char16_t *hint;
};

const Task kTasks[] = {
    {u"初到扬州", u"去醉仙楼打听打听江湖消息。", "zuixianlou",
     u"醉仙楼在北大街的东边，从广场往北走，再往东。"},
    {u"登高望远", u"登上蜀冈山顶的凉亭，看看那块石碑。", "liangting",
     u"出北城门，沿山道一路往上爬。"},
    {u"拜访武馆", u"到扬威武馆的练武场见识见识。", "lianwuchang",
     u"武馆在东大街，进门后往北便是练武场。"},
    {u"小试身手", u"和练武场的陪练弟子切磋一次，并且赢下来。", nullptr,
     u"打不过就先去南大街的回春堂找平大夫治伤。"},
};

const char16_t *const kSkillTypes[] = {u"空手", u"兵刃", u"内功", u"轻功", u"招架", u"知识"};

} // namespace

QString Panels::navigation()
{
    QJsonArray nav;
    const std::pair<const char *, const char16_t *> entries[] = {
        {"enterMap", u"闯荡江湖"}, {"score", u"属性"}, {"skills", u"武功"},
        {"tasks", u"任务"},        {"who", u"在线"},   {"help", u"帮助"}};
    for (const auto &[cmds, text] : entries)
        nav.append(QJsonObject{{QLatin1String("cmds"), QLatin1String(cmds)},
                               {QLatin1String("text"), QString::fromUtf16(text)}});
    return Messages::json(QStringLiteral("new_navigation"), nav);
}

QString Panels::hp(const Session &p)
{
    const Character &c = p.character;
    const QString who =
        c.sex == QLatin1String("f") ? QStringLiteral("少女") : QStringLiteral("少年");
    return Messages::json(
        QStringLiteral("hp"),
        QJsonObject{{QLatin1String("hp"), pool(p.hp, c.maxHp())},
                    {QLatin1String("nei"), pool(p.nei, c.maxNei())},
                    {QLatin1String("jing"), pool(p.jing, c.maxJing())},
                    {QLatin1String("pot"), c.pot},
                    {QLatin1String("text"), c.xinggeName() + QStringLiteral("的") + who},
                    {QLatin1String("title"), c.title()},
                    {QLatin1String("name"), c.name}});
}

QString Panels::score(const Session &p)
{
    const Character &c = p.character;
    const QJsonArray items{
        row(QStringLiteral("姓名"), c.name),
        row(QStringLiteral("性别"),
            c.sex == QLatin1String("f") ? QStringLiteral("女") : QStringLiteral("男")),
        row(QStringLiteral("称号"), c.title()),
        row(QStringLiteral("性格"), c.xinggeName()),
        row(QStringLiteral("膂力"), c.bili, QStringLiteral("膂力越高，出手越重。")),
        row(QStringLiteral("悟性"), c.wuxing, QStringLiteral("悟性越高，内力越深厚。")),
        row(QStringLiteral("根骨"), c.gengu, QStringLiteral("根骨越好，气血越充足。")),
        row(QStringLiteral("身法"), c.shenfa, QStringLiteral("身法越好，越容易躲开攻击。")),
        row(QStringLiteral("潜能"), c.pot),
        row(QStringLiteral("切磋胜场"), c.wins)};
    return Messages::json(QStringLiteral("newScore"), QJsonObject{{QLatin1String("items"), items}});
}

QString Panels::skills(const Session &p, const QString &type)
{
    const Character &c = p.character;
    QString chosen = QString::fromUtf16(kSkillTypes[0]);
    QJsonArray types;
    for (const char16_t *t : kSkillTypes) {
        const QString name = QString::fromUtf16(t);
        if (name == type)
            chosen = name;
        types.append(QJsonObject{{QLatin1String("name"), name},
                                 {QLatin1String("cmd"), QStringLiteral("skills ") + name}});
    }
    // Levels grow a little with each won sparring.
    const int base = 10 + c.wins * 2;
    struct Skill
    {
        const char16_t *type, *name, *info;
        int level;
    };
    const Skill all[] = {{u"空手", u"基本拳脚", u"江湖人人都会的拳脚功夫。", base + c.bili / 5},
                         {u"空手", u"太祖长拳", u"宋太祖所传的拳法，刚猛有力。", base / 2},
                         {u"兵刃", u"基本剑法", u"最基础的剑法，招式平实。", base},
                         {u"内功", u"基本内功", u"吐纳呼吸之法，内力之本。", base + c.wuxing / 5},
                         {u"轻功", u"基本轻功", u"提气纵跃的功夫。", base + c.shenfa / 5},
                         {u"招架", u"基本招架", u"见招拆招的本事。", base},
                         {u"知识", u"读书写字", u"识文断字，才看得懂武功秘籍。", 5 + c.wuxing / 3}};
    QJsonArray rows;
    for (const Skill &s : all) {
        if (QString::fromUtf16(s.type) != chosen)
            continue;
        rows.append(QJsonObject{
            {QLatin1String("lev"), QString::number(s.level)},
            {QLatin1String("name"), QString::fromUtf16(s.name)},
            {QLatin1String("cmd"), QStringLiteral("skill ") + QString::fromUtf16(s.name)},
            {QLatin1String("info"), QString::fromUtf16(s.info)}});
    }
    const QJsonArray buttons =
        Messages::buttons({{QStringLiteral("属性"), QStringLiteral("score")},
                           {QStringLiteral("任务"), QStringLiteral("tasks")}});
    return Messages::json(QStringLiteral("new_skill"),
                          QJsonObject{{QLatin1String("skills"), rows},
                                      {QLatin1String("buttons"), buttons},
                                      {QLatin1String("types"), types},
                                      {QLatin1String("type"), chosen}});
}

bool Panels::taskDone(const Session &p, int index)
{
    const Task &t = kTasks[index];
    return t.room ? p.visited.contains(QLatin1String(t.room)) : p.character.wins > 0;
}

QString Panels::tasks(const Session &p)
{
    QJsonArray list;
    for (int i = 0; i < int(std::size(kTasks)); ++i) {
        const QString state = taskDone(p, i) ? QStringLiteral("（已完成）") : QString();
        list.append(
            QJsonObject{{QLatin1String("taskName"), QString::fromUtf16(kTasks[i].name) + state},
                        {QLatin1String("taskInfo"), QString::fromUtf16(kTasks[i].info)},
                        {QLatin1String("cmd"), QStringLiteral("task %1").arg(i + 1)}});
    }
    return Messages::json(QStringLiteral("new_task"), list);
}

QString Panels::taskHint(const Session &p, const QString &which)
{
    bool ok = false;
    const int n = which.toInt(&ok);
    if (!ok || n < 1 || n > int(std::size(kTasks)))
        return Messages::text(QStringLiteral("没有这个任务。"));
    const Task &t = kTasks[n - 1];
    if (taskDone(p, n - 1))
        return Messages::text(
            QStringLiteral("任务「%1」你已经完成了。").arg(QString::fromUtf16(t.name)));
    return Messages::text(
        QStringLiteral("「%1」：%2").arg(QString::fromUtf16(t.name), QString::fromUtf16(t.hint)));
}

QString Panels::bag(const Session &p)
{
    return Messages::json(
        QStringLiteral("newBag"),
        QJsonObject{{QLatin1String("money"), QString::number(100 + p.character.wins * 10)},
                    {QLatin1String("items"),
                     Messages::buttons({{QStringLiteral("布衣"), QStringLiteral("look buyi")}})}});
}

QString Panels::equipment(const Session &)
{
    const QJsonArray items{QJsonObject{{QLatin1String("name"), QStringLiteral("布衣")},
                                       {QLatin1String("cmds"), QStringLiteral("look buyi")},
                                       {QLatin1String("info"), QStringLiteral("一件粗布衣服。")}}};
    return Messages::json(QStringLiteral("newEqu"),
                          QJsonObject{{QLatin1String("text"), QStringLiteral("防御：1")},
                                      {QLatin1String("items"), items}});
}

} // namespace demo
