// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/JsonElement.h"

#include <QString>

namespace panels {

// One command button of a skills message.
struct SkillButtonRecord
{
    QString name;
    QString command;

    static SkillButtonRecord fromJson(const core::json::JsonElement &object);
};

} // namespace panels
