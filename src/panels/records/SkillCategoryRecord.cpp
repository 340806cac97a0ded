// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/records/SkillCategoryRecord.h"

#include "core/JsonRead.h"

namespace panels {

SkillCategoryRecord SkillCategoryRecord::fromJson(const QJsonObject &object)
{
    using core::json::recordString;
    return {recordString(object, QStringLiteral("name")),
            recordString(object, QStringLiteral("cmd"))};
}

} // namespace panels
