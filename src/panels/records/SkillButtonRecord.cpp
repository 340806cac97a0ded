// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/records/SkillButtonRecord.h"

#include "core/JsonRead.h"

namespace panels {

// Builds the button by position, name and then command from the key cmd, so the struct must keep
// that field order.
SkillButtonRecord SkillButtonRecord::fromJson(const core::json::JsonElement &object)
{
    using core::json::recordString;
    return {recordString(object, "name"), recordString(object, "cmd")};
}

} // namespace panels
