// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "panels/records/EquipmentSlotRecord.h"

#include <QList>
#include <QString>

#include <optional>

namespace panels {

// The "newEqu" payload: the equipment rows and their summary text.
class EquipmentRecord
{
public:
    // Empty when the payload has no list at all, which the panel treats as malformed.
    std::optional<QList<EquipmentSlotRecord>> items;
    QString text;

    // Maps the whole text first, so a member of the wrong kind fails before anything is shown.
    static EquipmentRecord fromJson(const QString &json);
};

} // namespace panels
