// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QString>

namespace panels {

// One equipment slot of "newEqu".
class EquipmentSlotRecord
{
public:
    QString name;
    QString cmds;
    QString info;

    // Throws core::MalformedMessage when a member has the wrong kind.
    static EquipmentSlotRecord fromJson(const QJsonObject &object);
};

} // namespace panels
