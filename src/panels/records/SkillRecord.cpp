// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/records/SkillRecord.h"

#include "core/JsonRead.h"

namespace panels {

// Builds the row by position in the order lev, name, command, info; reordering the struct's fields
// would misplace values without a compile error.
SkillRecord SkillRecord::fromJson(const core::json::JsonElement &object)
{
    using core::json::recordString;
    return {recordString(object, "lev"), recordString(object, "name"), recordString(object, "cmd"),
            recordString(object, "info")};
}

} // namespace panels
