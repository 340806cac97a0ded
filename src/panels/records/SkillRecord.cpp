// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/records/SkillRecord.h"

#include "core/JsonRead.h"

namespace panels {

SkillRecord SkillRecord::fromJson(const QJsonObject &object)
{
    using core::json::recordString;
    return {
        recordString(object, QStringLiteral("lev")), recordString(object, QStringLiteral("name")),
        recordString(object, QStringLiteral("cmd")), recordString(object, QStringLiteral("info"))};
}

} // namespace panels
