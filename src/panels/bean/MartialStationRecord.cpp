/*
 * Parses the text of one sect into a MartialStation. Both lists go through one template, which
 * leaves the mapping of each element to the item type's own fromJson.
 */
#include "panels/bean/MartialStationRecord.h"

#include "core/JsonRead.h"

namespace bean::martialStation {

namespace {
// Item needs a static fromJson taking a QJsonObject. An empty array gives an empty list, not
// nullopt, so the two cases stay distinct.
template <class Item>
std::optional<QList<Item>> listOf(const QJsonObject &object, const QString &name)
{
    using namespace core::json;
    const QJsonValue value = object.value(name);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    QList<Item> items;
    for (const QJsonValue &item : recordList(object, name))
        items.append(Item::fromJson(asObject(item)));
    return items;
}
} // namespace

MartialStation MartialStation::fromJson(const QString &json)
{
    using namespace core::json;
    const QJsonObject object = parseObject(json);
    MartialStation station;
    station.npcs = listOf<NpcsItem>(object, QStringLiteral("npcs"));
    station.name = recordString(object, QStringLiteral("name"));
    station.buttons = listOf<ButtonsItem>(object, QStringLiteral("buttons"));
    station.info = recordString(object, QStringLiteral("info"));
    return station;
}

} // namespace bean::martialStation
