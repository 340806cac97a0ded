// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/records/EquipmentSlotRecord.h"

#include "core/JsonRead.h"

namespace panels {

// Copies the text members of one row object into a local record, so an exception from a member of
// the wrong kind leaves no half-filled row behind.
EquipmentSlotRecord EquipmentSlotRecord::fromJson(const QJsonObject &object)
{
    using namespace core::json;
    EquipmentSlotRecord item;
    item.name = recordString(object, QStringLiteral("name"));
    item.cmds = recordString(object, QStringLiteral("cmds"));
    item.info = recordString(object, QStringLiteral("info"));
    return item;
}

} // namespace panels
