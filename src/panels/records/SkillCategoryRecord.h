// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/JsonElement.h"

#include <QString>

namespace panels {

// One skill category of a skills message: its name (not shown) and the command of its tab.
struct SkillCategoryRecord
{
    QString name;
    QString command;

    static SkillCategoryRecord fromJson(const core::json::JsonElement &object);
};

} // namespace panels
