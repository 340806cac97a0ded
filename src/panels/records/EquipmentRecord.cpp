// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/records/EquipmentRecord.h"

#include "core/JsonRead.h"

namespace panels {

// Turns the equipment message's JSON text into a record, parsing it once and mapping each row
// through EquipmentSlotRecord. A missing or null items member leaves the optional empty, while an
// empty array gives a present list of size 0.
EquipmentRecord EquipmentRecord::fromJson(const QString &json)
{
    using namespace core::json;
    const QJsonObject object = parseObject(json);
    EquipmentRecord root;
    root.text = recordString(object, QStringLiteral("text"));
    const QJsonValue items = object.value(QStringLiteral("items"));
    if (!items.isUndefined() && !items.isNull()) {
        QList<EquipmentSlotRecord> list;
        for (const QJsonValue &item : recordList(object, QStringLiteral("items")))
            list.append(EquipmentSlotRecord::fromJson(asObject(item)));
        root.items = list;
    }
    return root;
}

} // namespace panels
