#pragma once

#include "panels/SkillButtonsItem.h"
#include "panels/SkillTypesItem.h"
#include "panels/SkillsItemRecord.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace bean::skill {

// A skills message. Mapping checks every kind at once; an absent (or null) list or type is only
// a fault where it is used, so whatever was built before it stays.
struct Skill
{
    std::optional<QList<SkillsItem>> skills;
    std::optional<QList<ButtonsItem>> buttons;
    std::optional<QList<TypesItem>> types;
    std::optional<QString> type;

    static Skill fromJson(const QJsonObject &object);

    // The member, or core::MalformedMessage when it was absent.
    const QList<SkillsItem> &requireSkills() const;
    const QList<ButtonsItem> &requireButtons() const;
    const QList<TypesItem> &requireTypes() const;
    const QString &requireType() const;
};

} // namespace bean::skill
