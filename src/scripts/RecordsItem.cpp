/*
 * Builds a list entry from one JSON record; a throw from any of the three reads leaves the caller
 * without a partial item.
 */
#include "scripts/RecordsItem.h"

#include "core/JsonRead.h"

namespace Ai {

RecordsItem RecordsItem::fromJson(const QJsonObject &record)
{
    RecordsItem item;
    item.id = core::json::text(record, QStringLiteral("id"));
    item.name = core::json::text(record, QStringLiteral("name"));
    item.info = core::json::text(record, QStringLiteral("info"));
    return item;
}

} // namespace Ai
