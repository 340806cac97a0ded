/*
 * Maps the JSON object of one equipment slot to an ItemsItem, reading its three members as strings
 * under their own names.
 */
#include "panels/bean/BeanItemsItem.h"

#include "core/JsonRead.h"

namespace bean {

ItemsItem ItemsItem::fromJson(const QJsonObject &object)
{
    using namespace core::json;
    ItemsItem item;
    item.name = recordString(object, QStringLiteral("name"));
    item.cmds = recordString(object, QStringLiteral("cmds"));
    item.info = recordString(object, QStringLiteral("info"));
    return item;
}

} // namespace bean
