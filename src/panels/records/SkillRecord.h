// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/JsonElement.h"

#include <QString>

namespace panels {

// One skill row of a skills message.
struct SkillRecord
{
    QString lev;
    QString name;
    QString command;
    QString info;

    static SkillRecord fromJson(const core::json::JsonElement &object);
};

} // namespace panels
