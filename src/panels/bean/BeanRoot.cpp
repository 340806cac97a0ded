/*
 * Parses the equipment text into a Root, handing each list element to ItemsItem for its own
 * mapping.
 */
#include "panels/bean/BeanRoot.h"

#include "core/JsonRead.h"

namespace bean {

Root Root::fromJson(const QString &json)
{
    using namespace core::json;
    const QJsonObject object = parseObject(json);
    Root root;
    root.text = recordString(object, QStringLiteral("text"));
    const QJsonValue items = object.value(QStringLiteral("items"));
    // Skipped for a missing or null list, so items stays unset; an empty array sets an empty list.
    if (!items.isUndefined() && !items.isNull()) {
        QList<ItemsItem> list;
        for (const QJsonValue &item : recordList(object, QStringLiteral("items")))
            list.append(ItemsItem::fromJson(asObject(item)));
        root.items = list;
    }
    return root;
}

} // namespace bean
