// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/records/SkillCategoryRecord.h"

#include "core/JsonRead.h"

namespace panels {

// Builds the category by position; both fields are QString, so swapping them in the struct would
// still compile but exchange their values.
SkillCategoryRecord SkillCategoryRecord::fromJson(const core::json::JsonElement &object)
{
    using core::json::recordString;
    return {recordString(object, "name"), recordString(object, "cmd")};
}

} // namespace panels
