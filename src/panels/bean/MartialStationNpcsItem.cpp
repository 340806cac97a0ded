/*
 * Maps the JSON object of one sect member to an NpcsItem, filled by position: name, then cmd.
 */
#include "panels/bean/MartialStationNpcsItem.h"

#include "core/JsonRead.h"

namespace bean::martialStation {

NpcsItem NpcsItem::fromJson(const QJsonObject &object)
{
    using namespace core::json;
    return {recordString(object, QStringLiteral("name")),
            recordString(object, QStringLiteral("cmd"))};
}

} // namespace bean::martialStation
