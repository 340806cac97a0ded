// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/records/SectRecord.h"

#include "core/JsonRead.h"

namespace panels {

namespace {
// Maps a sect message's text into a record. SectRecord::fromJson parses the text once, and listOf
// turns each array into a typed list through the element type's own fromJson.
template <class Item>
std::optional<QList<Item>> listOf(const QJsonObject &object, const QString &name)
{
    using namespace core::json;
    const QJsonValue value = object.value(name);
    // Tested before recordList, so a missing or null member gives nullopt, whereas an empty array
    // gives a present list of size 0.
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    QList<Item> items;
    for (const QJsonValue &item : recordList(object, name))
        items.append(Item::fromJson(asObject(item)));
    return items;
}
} // namespace

SectRecord SectRecord::fromJson(const QString &json)
{
    using namespace core::json;
    const QJsonObject object = parseObject(json);
    SectRecord station;
    station.npcs = listOf<SectNpcRecord>(object, QStringLiteral("npcs"));
    station.name = recordString(object, QStringLiteral("name"));
    station.buttons = listOf<SectActionRecord>(object, QStringLiteral("buttons"));
    station.info = recordString(object, QStringLiteral("info"));
    return station;
}

} // namespace panels
