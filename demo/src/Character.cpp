// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Character.h"

namespace demo {

namespace {

// The four attributes are a fixed budget: each lies in 10 to 30 and together they make exactly 80.
// 20+20+20+20 and 10+10+30+30 pass, while 30+30+30+10 is 100 and fails although each value is in
// range.
const int kAttributeSum = 80;
const int kAttributeMin = 10;
const int kAttributeMax = 30;
const int kNameMaxChars = 12;

// Empty for anything but one to three ASCII digits. The length limit keeps toInt from overflowing;
// leading zeros are accepted, so "007" gives 7.
std::optional<int> decimal(const QString &text)
{
    // Plain decimal only: no sign, blanks or leading "+" sneak in through toInt's leniency.
    if (text.isEmpty() || text.size() > 3)
        return std::nullopt;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    return text.toInt();
}

// Needs a non-null reason, which is written only on refusal.
bool validName(const QString &name, QString *reason)
{
    // Counts code points, not UTF-16 units, so a rare character stored as a surrogate pair uses up
    // one of the twelve places.
    const qsizetype chars = name.toUcs4().size();
    // A name of blanks alone is refused. Blanks around other text count towards the limit and stay
    // in the name.
    if (chars < 1 || name.trimmed().isEmpty()) {
        *reason = QStringLiteral("请给你的角色起个名字。");
        return false;
    }
    if (chars > kNameMaxChars) {
        *reason = QStringLiteral("名字最多十二个字。");
        return false;
    }
    // Control and format characters, such as a line feed or a zero-width space, don't show in a
    // name. U+2028 and U+2029 have separator categories of their own, so the category tests miss
    // them and they are named one by one.
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
            c == u'\u2028' || c == u'\u2029') {
            *reason = QStringLiteral("名字里不能有特殊字符。");
            return false;
        }
    }
    return true;
}

} // namespace

// Fields by position: 0 name, 1 the constant "1", 2 to 5 attributes, 6 xingge, 8 sex; field 7 is
// not read. The first failing check sets *reason and ends the parse. Progress members keep their
// defaults.
std::optional<Character> Character::fromCreationFields(const QStringList &fields, QString *reason)
{
    // The size test comes first because every later at() relies on nine fields being there.
    if (fields.size() != 9 || fields.at(1) != QLatin1String("1")) {
        *reason = QStringLiteral("角色信息不完整，请重新填写。");
        return std::nullopt;
    }
    Character c;
    c.name = fields.at(0);
    if (!validName(c.name, reason))
        return std::nullopt;
    // The order of this table is the order of fields 2 to 5; changing it would swap attributes
    // without any error.
    int *const attributes[] = {&c.bili, &c.wuxing, &c.gengu, &c.shenfa};
    int sum = 0;
    for (int i = 0; i < 4; ++i) {
        const auto value = decimal(fields.at(2 + i));
        if (!value || *value < kAttributeMin || *value > kAttributeMax) {
            *reason = QStringLiteral("每项天赋须在10到30之间。");
            return std::nullopt;
        }
        *attributes[i] = *value;
        sum += *value;
    }
    if (sum != kAttributeSum) {
        *reason = QStringLiteral("天赋总和必须是80。");
        return std::nullopt;
    }
    const auto xingge = decimal(fields.at(6));
    if (!xingge || *xingge < 1 || *xingge > 6) {
        *reason = QStringLiteral("请选择一种性格。");
        return std::nullopt;
    }
    c.xingge = *xingge;
    c.sex = fields.at(8);
    if (c.sex != QLatin1String("m") && c.sex != QLatin1String("f")) {
        *reason = QStringLiteral("请选择性别。");
        return std::nullopt;
    }
    return c;
}

// Lenient reading: a missing or wrongly typed value becomes empty or 0, and xingge becomes 1. Only
// an empty name rejects the object.
std::optional<Character> Character::fromJson(const QJsonObject &o)
{
    Character c;
    c.name = o.value(QLatin1String("name")).toString();
    c.sex = o.value(QLatin1String("sex")).toString();
    c.bili = o.value(QLatin1String("bili")).toInt();
    c.wuxing = o.value(QLatin1String("wuxing")).toInt();
    c.gengu = o.value(QLatin1String("gengu")).toInt();
    c.shenfa = o.value(QLatin1String("shenfa")).toInt();
    c.xingge = o.value(QLatin1String("xingge")).toInt(1);
    c.room = o.value(QLatin1String("room")).toString();
    c.pot = o.value(QLatin1String("pot")).toInt();
    c.wins = o.value(QLatin1String("wins")).toInt();
    c.hp = o.value(QLatin1String("hp")).toInt();
    c.nei = o.value(QLatin1String("nei")).toInt();
    c.money = o.value(QLatin1String("money")).toInt();
    const QJsonObject inventory = o.value(QLatin1String("inventory")).toObject();
    // Drops counts of zero or less, so every entry read here stands for at least one item. A count
    // that is no whole number reads as 0 and is dropped too.
    for (auto it = inventory.begin(); it != inventory.end(); ++it) {
        if (it.value().toInt() > 0)
            c.inventory.insert(it.key(), it.value().toInt());
    }
    const QJsonObject tasks = o.value(QLatin1String("tasks")).toObject();
    for (auto it = tasks.begin(); it != tasks.end(); ++it)
        c.tasks.insert(it.key(), it.value().toString());
    c.sect = o.value(QLatin1String("sect")).toString();
    if (c.name.isEmpty())
        return std::nullopt;
    return c;
}

// The keys mirror fromJson; a new member must be added to both or it is lost on the way through
// JSON.
QJsonObject Character::toJson() const
{
    QJsonObject inventoryObject;
    for (auto it = inventory.begin(); it != inventory.end(); ++it)
        inventoryObject.insert(it.key(), it.value());
    QJsonObject tasksObject;
    for (auto it = tasks.begin(); it != tasks.end(); ++it)
        tasksObject.insert(it.key(), it.value());
    return {{QLatin1String("name"), name},
            {QLatin1String("sex"), sex},
            {QLatin1String("bili"), bili},
            {QLatin1String("wuxing"), wuxing},
            {QLatin1String("gengu"), gengu},
            {QLatin1String("shenfa"), shenfa},
            {QLatin1String("xingge"), xingge},
            {QLatin1String("room"), room},
            {QLatin1String("pot"), pot},
            {QLatin1String("wins"), wins},
            {QLatin1String("hp"), hp},
            {QLatin1String("nei"), nei},
            {QLatin1String("money"), money},
            {QLatin1String("inventory"), inventoryObject},
            {QLatin1String("tasks"), tasksObject},
            {QLatin1String("sect"), sect}};
}

// Tests the higher threshold first: 12 wins stop at the first check, 3 to 9 at the second.
QString Character::title() const
{
    if (wins >= 10)
        return QStringLiteral("小有名气");
    if (wins >= 3)
        return QStringLiteral("初露锋芒");
    return QStringLiteral("初入江湖");
}

QString Character::xinggeName() const
{
    // The client's choices, in the order of the values it sends (1 to 6).
    static const char16_t *const names[] = {u"胆识", u"定力", u"容貌", u"灵性", u"耐力", u"随缘"};
    // The clamp keeps the index inside the table for values fromJson let through: 0 gives the
    // first name, 9 the last.
    return QString::fromUtf16(names[qBound(1, xingge, 6) - 1]);
}

} // namespace demo
