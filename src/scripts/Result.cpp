/*
 * Converts the records array element by element, keeping its order; a throw midway discards the
 * page built so far.
 */
#include "scripts/Result.h"

#include "core/JsonRead.h"

namespace Ai {

Result Result::fromJson(const QJsonObject &result)
{
    Result page;
    for (const QJsonValue &record : core::json::array(result, QStringLiteral("records")))
        page.records.append(RecordsItem::fromJson(core::json::asObject(record)));
    return page;
}

} // namespace Ai
