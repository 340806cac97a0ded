/*
 * Maps the JSON object of one sect action button to a ButtonsItem, filled by position: name, then
 * cmd.
 */
#include "panels/bean/MartialStationButtonsItem.h"

#include "core/JsonRead.h"

namespace bean::martialStation {

ButtonsItem ButtonsItem::fromJson(const QJsonObject &object)
{
    using namespace core::json;
    return {recordString(object, QStringLiteral("name")),
            recordString(object, QStringLiteral("cmd"))};
}

} // namespace bean::martialStation
