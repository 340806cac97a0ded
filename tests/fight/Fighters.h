// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QString>

// The entries of "fight_object" and "fight_skill" as the game server writes them.
namespace fighters {

// status 1 is an enemy, 0 the player's side.
inline QJsonObject fighter(int status, const QString &id, const QString &name, int hp, int maxHp,
                           int force = 30, int maxForce = 60, int spirit = 40, int maxSpirit = 80)
{
    return {{QStringLiteral("status"), status},
            {QStringLiteral("id"), id},
            {QStringLiteral("characterName"), name},
            {QStringLiteral("infoHp"), hp},
            {QStringLiteral("maxHp"), maxHp},
            {QStringLiteral("infoInternalForce"), force},
            {QStringLiteral("maxInternalForce"), maxForce},
            {QStringLiteral("infoSpirit"), spirit},
            {QStringLiteral("maxSpirit"), maxSpirit}};
}

inline QJsonObject skill(const QString &name, const QString &cmd)
{
    return {{QStringLiteral("name"), name}, {QStringLiteral("cmd"), cmd}};
}

} // namespace fighters
