// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/records/SkillListRecord.h"

#include "core/JsonRead.h"
#include "core/MalformedMessage.h"

namespace panels {

namespace {

bool absent(const QJsonObject &object, const QString &name)
{
    const QJsonValue value = object.value(name);
    return value.isUndefined() || value.isNull();
}

template <class T> std::optional<QList<T>> list(const QJsonObject &object, const QString &name)
{
    if (absent(object, name))
        return std::nullopt;
    QList<T> items;
    for (const QJsonValue &element : core::json::recordList(object, name))
        items.append(T::fromJson(core::json::asObject(element)));
    return items;
}

template <class T> const T &require(const std::optional<T> &member, const char *name)
{
    if (!member)
        throw core::MalformedMessage(
            QStringLiteral("missing member \"%1\"").arg(QLatin1String(name)));
    return *member;
}

} // namespace

SkillListRecord SkillListRecord::fromJson(const QJsonObject &object)
{
    SkillListRecord skill;
    skill.skills = list<SkillRecord>(object, QStringLiteral("skills"));
    skill.buttons = list<SkillButtonRecord>(object, QStringLiteral("buttons"));
    skill.types = list<SkillCategoryRecord>(object, QStringLiteral("types"));
    if (!absent(object, QStringLiteral("type")))
        skill.type = core::json::recordString(object, QStringLiteral("type"));
    return skill;
}

const QList<SkillRecord> &SkillListRecord::requireSkills() const
{
    return require(skills, "skills");
}

const QList<SkillButtonRecord> &SkillListRecord::requireButtons() const
{
    return require(buttons, "buttons");
}

const QList<SkillCategoryRecord> &SkillListRecord::requireTypes() const
{
    return require(types, "types");
}

const QString &SkillListRecord::requireType() const
{
    return require(type, "type");
}

} // namespace panels
