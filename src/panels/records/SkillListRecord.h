// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/JsonElement.h"

#include "panels/records/SkillButtonRecord.h"
#include "panels/records/SkillCategoryRecord.h"
#include "panels/records/SkillRecord.h"

#include <QList>
#include <QString>

#include <optional>

namespace panels {

// A skills message. Mapping checks every kind at once; an absent (or null) list or type is only
// a fault where it is used, so whatever was built before it stays.
struct SkillListRecord
{
    std::optional<QList<SkillRecord>> skills;
    std::optional<QList<SkillButtonRecord>> buttons;
    std::optional<QList<SkillCategoryRecord>> types;
    std::optional<QString> type;

    static SkillListRecord fromJson(const core::json::JsonElement &object);

    // The member, or core::MalformedMessage when it was absent.
    const QList<SkillRecord> &requireSkills() const;
    const QList<SkillButtonRecord> &requireButtons() const;
    const QList<SkillCategoryRecord> &requireTypes() const;
    const QString &requireType() const;
};

} // namespace panels
