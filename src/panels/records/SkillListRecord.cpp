// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/records/SkillListRecord.h"

#include "core/JsonRead.h"
#include "core/MalformedMessage.h"

namespace panels {

namespace {

using core::json::JsonElement;

// Maps a skills message in two stages. fromJson fills the members, leaving an optional empty where
// the member is missing or null. The require methods later hand out a member or throw an exception
// that names it.
bool absent(const JsonElement &object, std::string_view name)
{
    const JsonElement value = object.value(name);
    return value.isUndefined() || value.type() == QJsonValue::Null;
}

template <class T> std::optional<QList<T>> list(const JsonElement &object, std::string_view name)
{
    if (absent(object, name))
        return std::nullopt;
    QList<T> items;
    const JsonElement list = core::json::recordList(object, name);
    items.reserve(list.size());
    for (const JsonElement element : list.items())
        items.append(T::fromJson(core::json::asObject(element)));
    return items;
}

// The reference points into the record's own optional, so it is valid only while that record lives
// and the member is not reassigned. An empty skills list member gives the text: missing member
// "skills".
template <class T> const T &require(const std::optional<T> &member, const char *name)
{
    if (!member)
        throw core::MalformedMessage(
            QStringLiteral("missing member \"%1\"").arg(QLatin1String(name)));
    return *member;
}

} // namespace

SkillListRecord SkillListRecord::fromJson(const core::json::JsonElement &object)
{
    SkillListRecord skill;
    skill.skills = list<SkillRecord>(object, "skills");
    skill.buttons = list<SkillButtonRecord>(object, "buttons");
    skill.types = list<SkillCategoryRecord>(object, "types");
    // Tested first so that a missing or null type stays an empty optional for requireType to
    // refuse, and never reaches recordString.
    if (!absent(object, "type"))
        skill.type = core::json::recordString(object, "type");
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
