// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "World.h"

#include <QList>
#include <QStringList>

namespace demo {

class Session;

// The messages that show one room, "mapName" first since it clears the previous room.
class RoomView
{
public:
    static QStringList run(const World &world, const World::Room &room,
                           const QList<const Session *> &players);
    static QString occupant(const QString &code, const QString &name, const QString &id);
    // "北", "东北", "上" ...; empty for exits that are not a direction.
    static QString directionName(const QString &cmd);
    static QString leaveText(const QString &cmd);
};

} // namespace demo
