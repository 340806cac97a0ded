// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace demo {

class Session;
class World;

// The character's panels and status messages.
class Panels
{
public:
    static QString navigation();
    static QString hp(const Session &player);
    static QString score(const World &world, const Session &player);
    // code is "new_skill" or "skill_page"; type one of the six categories, anything else reads as
    // the first.
    static QString skills(const World &world, const Session &player, const QString &type,
                          const QString &code = QStringLiteral("new_skill"));
    static QString bag(const World &world, const Session &player);
    static QString equipment(const World &world, const Session &player);
};

} // namespace demo
