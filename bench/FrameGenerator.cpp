// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrameGenerator.h"

#include <QJsonDocument>
#include <QStringList>

namespace bench {

namespace {

// Builds the text of server frames from random draws. A frame method fills a JSON object or array,
// compact() turns it into text, and frame() wraps that with its code; outside game text the
// payload goes in as a string, so JSON in it is encoded twice. mix() and ofCode() choose among the
// frame methods. The draws share m_random, and room frames also share m_roomStep and m_occupant,
// so a frame depends on the calls before it. Adding, dropping or reordering a draw changes the
// text that follows for the same seed.
const QStringList phrases{QStringLiteral("你沿着青石小路向前走去"),
                          QStringLiteral("两旁的柳树在风中摇曳"),
                          QStringLiteral("店小二笑眯眯地迎了上来"),
                          QStringLiteral("远处传来一阵悠扬的钟声"),
                          QStringLiteral("山贼大喝一声，举刀向你砍来"),
                          QStringLiteral("你侧身一闪，躲了过去"),
                          QStringLiteral("一阵风吹过，卷起满地落叶"),
                          QStringLiteral("你觉得内力运转更加顺畅了"),
                          QStringLiteral("老者捋了捋胡须，缓缓说道"),
                          QStringLiteral("城门口的守卫上下打量着你"),
                          QStringLiteral("集市上人声鼎沸，叫卖声此起彼伏"),
                          QStringLiteral("你的潜能增加了"),
                          QStringLiteral("Hero"),
                          QStringLiteral("(x3)"),
                          QStringLiteral("12345")};

// Callers index this list with between(0, 5) and channels with between(0, 2), so those bounds must
// follow the lengths here; phrases and exits are indexed by their own size.
const QStringList names{QStringLiteral("店小二"),   QStringLiteral("守城官兵"),
                        QStringLiteral("卖花姑娘"), QStringLiteral("武馆教头"),
                        QStringLiteral("老乞丐"),   QStringLiteral("书生")};

const QStringList exits{QStringLiteral("north"),     QStringLiteral("south"),
                        QStringLiteral("east"),      QStringLiteral("west"),
                        QStringLiteral("northeast"), QStringLiteral("southwestup")};

const QStringList channels{QStringLiteral("【闲聊】"), QStringLiteral("【门派】"),
                           QStringLiteral("【谣言】")};

} // namespace

FrameGenerator::FrameGenerator(quint32 seed)
    : m_random(seed)
{}

int FrameGenerator::between(int low, int high)
{
    // Both ends are included, and low must not be above high. A test such as between(0, 99) < 15
    // therefore holds for 15 values in 100.
    return std::uniform_int_distribution<int>(low, high)(m_random);
}

// Joins phrases until the target is reached, then cuts to exactly that many UTF-16 units. With a
// target of 12 and the 11-character first phrase drawn first, the loop adds a mark and a second
// phrase, and the cut leaves the first phrase and its mark.
QString FrameGenerator::words(int minChars, int maxChars)
{
    const int target = between(minChars, maxChars);
    QString text;
    while (text.size() < target) {
        if (!text.isEmpty())
            text += between(0, 3) == 0 ? QStringLiteral("。") : QStringLiteral("，");
        text += phrases.at(between(0, int(phrases.size()) - 1));
    }
    return text.left(target);
}

QJsonArray FrameGenerator::buttons(int count)
{
    QJsonArray entries;
    for (int i = 0; i < count; ++i) {
        // The index at the end keeps the commands within one array distinct, even when the same
        // npc number is drawn twice.
        entries.append(
            QJsonObject{{QStringLiteral("name"), words(2, 6)},
                        {QStringLiteral("cmd"),
                         QStringLiteral("ask npc%1 about %2").arg(between(1, 99)).arg(i)}});
    }
    return entries;
}

QString FrameGenerator::compact(const QJsonObject &object)
{
    // ofCode() searches the finished text for "code":"..." without spaces, so the output has to
    // stay in compact form.
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString FrameGenerator::compact(const QJsonArray &array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QString FrameGenerator::frame(const QString &code, const QJsonObject &members)
{
    // Works on a copy, and insert() replaces a "code" that members might already hold.
    QJsonObject object = members;
    object.insert(QStringLiteral("code"), code);
    return compact(object);
}

QString FrameGenerator::frame(const QString &code, const QString &data)
{
    // The data becomes a JSON string: quotes inside it are escaped, and an empty list travels as
    // "data":"[]", not as an array.
    return frame(code, QJsonObject{{QStringLiteral("data"), data}});
}

QString FrameGenerator::gameText()
{
    QJsonObject members{{QStringLiteral("msg"), words(8, 90)}};
    // The buttons go in as a real array, unlike the JSON text other codes carry, which is why
    // hasJsonData() lists "0" as plain.
    if (between(0, 99) < 15)
        members.insert(QStringLiteral("data"), buttons(between(1, 3)));
    return frame(QStringLiteral("0"), members);
}

QString FrameGenerator::status()
{
    // The current value is drawn from 0 to the maximum just chosen, so it can't exceed it.
    const auto pool = [this](int max) {
        return QJsonObject{{QStringLiteral("max"), max},
                           {QStringLiteral("current"), between(0, max)}};
    };
    const QJsonObject data{{QStringLiteral("hp"), pool(between(100, 2000))},
                           {QStringLiteral("nei"), pool(between(100, 2000))},
                           {QStringLiteral("jing"), pool(between(100, 2000))},
                           {QStringLiteral("pot"), between(0, 100000)},
                           {QStringLiteral("text"), words(6, 20)},
                           {QStringLiteral("title"), QStringLiteral("初出茅庐")},
                           {QStringLiteral("name"), QStringLiteral("令狐冲")}};
    return frame(QStringLiteral("hp"), compact(data));
}

QString FrameGenerator::roomChange()
{
    // Eight steps make one room: name, description, exits, other exits, three lists of occupants,
    // then a removal. The counter lives on between calls, so frames of other codes may come in
    // between.
    const int step = m_roomStep++ % 8;
    switch (step) {
    case 0:
        return frame(QStringLiteral("mapName"), QStringLiteral("扬州城·%1").arg(between(1, 40)));
    case 1:
        return frame(QStringLiteral("mapInfo"), words(40, 160));
    case 2: {
        QJsonArray out;
        for (int i = between(1, 4); i > 0; --i) {
            // Exits are drawn independently, so one room can list the same direction twice.
            const QString cmd = exits.at(between(0, int(exits.size()) - 1));
            out.append(
                QJsonObject{{QStringLiteral("name"), words(2, 5)}, {QStringLiteral("cmd"), cmd}});
        }
        return frame(QStringLiteral("mapOut"), compact(out));
    }
    case 3:
        return frame(QStringLiteral("mapOtherOut"),
                     between(0, 1) ? QStringLiteral("[]") : compact(buttons(between(1, 2))));
    case 7:
        // Takes away the occupant added last. Steps 4 to 6 add at least one each, so an id exists
        // by now: if a first room adds 2, 1 and 3, they are npc0 to npc5 and npc5 goes.
        return frame(QStringLiteral("remove"), QStringLiteral("npc%1").arg(m_occupant - 1));
    default: {
        static const QString kinds[] = {QStringLiteral("mapDataNpc"), QStringLiteral("mapDataUser"),
                                        QStringLiteral("mapDataItem")};
        QJsonArray people;
        for (int i = between(1, 3); i > 0; --i) {
            // m_occupant is not reset between rooms, so a new room doesn't reuse ids from an
            // earlier one.
            people.append(
                QJsonObject{{QStringLiteral("name"), names.at(between(0, 5))},
                            {QStringLiteral("id"), QStringLiteral("npc%1").arg(m_occupant++)}});
        }
        // Steps 4, 5 and 6 map to kinds 0, 1 and 2; a change to the cycle must keep this offset in
        // step.
        return frame(kinds[step - 4], compact(people));
    }
    }
}

QString FrameGenerator::chat()
{
    // About one message in ten comes from "root" and has no nickName; the others get an id from u1
    // to u500 and a name.
    const bool system = between(0, 9) == 0;
    QJsonObject data{{QStringLiteral("id"),
                      system ? QStringLiteral("root") : QStringLiteral("u%1").arg(between(1, 500))},
                     {QStringLiteral("changleName"), channels.at(between(0, 2))},
                     {QStringLiteral("message"), words(4, 60)}};
    if (!system)
        data.insert(QStringLiteral("nickName"), names.at(between(0, 5)));
    return frame(QStringLiteral("messageInfo"), compact(data));
}

QString FrameGenerator::bag(int items)
{
    QJsonArray list;
    for (int i = 0; i < items; ++i) {
        list.append(QJsonObject{{QStringLiteral("name"), words(2, 6)},
                                {QStringLiteral("cmd"), QStringLiteral("look item%1").arg(i)}});
    }
    const QJsonObject data{{QStringLiteral("money"), QString::number(between(0, 99999))},
                           {QStringLiteral("items"), list}};
    return frame(QStringLiteral("newBag"), compact(data));
}

QString FrameGenerator::skills()
{
    QJsonArray list;
    for (int i = between(4, 12); i > 0; --i) {
        list.append(QJsonObject{{QStringLiteral("lev"), QString::number(between(1, 300))},
                                {QStringLiteral("name"), words(3, 6)},
                                {QStringLiteral("cmd"), QStringLiteral("skill %1").arg(i)},
                                {QStringLiteral("info"), words(10, 40)}});
    }
    QJsonArray types;
    for (int i = 0; i < 6; ++i) {
        types.append(QJsonObject{{QStringLiteral("name"), words(2, 3)},
                                 {QStringLiteral("cmd"), QStringLiteral("skills %1").arg(i)}});
    }
    const QJsonObject data{{QStringLiteral("skills"), list},
                           {QStringLiteral("buttons"), buttons(3)},
                           {QStringLiteral("types"), types},
                           {QStringLiteral("type"), QStringLiteral("拳脚")}};
    // Both codes carry the same data. It is complete before this draw, so the choice of code
    // doesn't affect the content.
    return frame(between(0, 1) ? QStringLiteral("new_skill") : QStringLiteral("skill_page"),
                 compact(data));
}

QString FrameGenerator::alert()
{
    // Text and input dialogs replace what they show; choice dialogs would pile up choices.
    const bool input = between(0, 1) == 1;
    QJsonObject data{{QStringLiteral("type"), input ? QStringLiteral("1") : QStringLiteral("4")},
                     {QStringLiteral("title"), words(10, 40)}};
    if (input)
        data.insert(QStringLiteral("cmds"), QStringLiteral("say $text"));
    return frame(QStringLiteral("alert"), compact(data));
}

QString FrameGenerator::worldMap(int cells, int columns)
{
    QJsonArray list;
    for (int i = 0; i < cells; ++i) {
        // Cells run row by row, and columns must not be 0. Places sit at fixed spots whatever the
        // seed: with 100 columns the first is column 3 of row 2, cell 203, with the command "goto
        // 203". Other cells have an empty name and command; in row 0, cell 3 gets status 0 (21 %
        // 10 is 1) and cell 4 gets status 4.
        const bool place = (i % columns) % 7 == 3 && (i / columns) % 5 == 2;
        list.append(QJsonObject{
            {QStringLiteral("status"), place                             ? 1
                                       : (i * 7 + i / columns) % 10 == 1 ? 0
                                                                         : i % 10},
            {QStringLiteral("name"), place ? words(2, 4) : QString()},
            {QStringLiteral("cmd"), place ? QStringLiteral("goto %1").arg(i) : QString()}});
    }
    return frame(QStringLiteral("new_map"), compact(list));
}

QList<QString> FrameGenerator::mix(int count)
{
    QList<QString> frames;
    frames.reserve(count);
    for (int i = 0; i < count; ++i) {
        // One draw is compared with running totals: 92 is past 90 but below 94, so it gives a bag.
        // The shares hold on average, not exactly for each count.
        const int pick = between(0, 99);
        if (pick < 60)
            frames.append(gameText());
        else if (pick < 70)
            frames.append(status());
        else if (pick < 80)
            frames.append(roomChange());
        else if (pick < 90)
            frames.append(chat());
        else if (pick < 94)
            frames.append(bag());
        else if (pick < 97)
            frames.append(skills());
        else
            frames.append(alert());
    }
    return frames;
}

QString FrameGenerator::ofCode(const QString &code)
{
    if (code == QLatin1String("0"))
        return gameText();
    if (code == QLatin1String("hp"))
        return status();
    if (code == QLatin1String("messageInfo"))
        return chat();
    if (code == QLatin1String("newBag"))
        return bag();
    if (code == QLatin1String("new_skill"))
        return skills();
    if (code == QLatin1String("alert"))
        return alert();
    if (code == QLatin1String("new_map"))
        return worldMap(10000);
    // A room code: step through the room change until it comes up.
    for (int i = 0; i < 8; ++i) {
        // Eight calls cover the whole cycle from any starting step. The frames passed over still
        // use up draws, steps and occupant ids: on a new generator "mapOut" comes with the third
        // call and leaves the next step at 3.
        const QString next = roomChange();
        // Quotes inside data are escaped, so this matches only the frame's own code.
        if (next.contains(QStringLiteral("\"code\":\"%1\"").arg(code)))
            return next;
    }
    return {};
}

bool FrameGenerator::hasJsonData(const QString &code)
{
    static const QStringList plain{QStringLiteral("0"), QStringLiteral("201"),
                                   QStringLiteral("mapInfo"), QStringLiteral("mapName"),
                                   QStringLiteral("remove")};
    // The list holds the exceptions, so a code it doesn't know counts as JSON.
    return !plain.contains(code);
}

} // namespace bench
