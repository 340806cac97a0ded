#pragma once

#include "panels/bean/BeanItemsItem.h"

#include <QList>
#include <QString>

#include <optional>

namespace bean {

// The "newEqu" payload: the equipment rows and their summary text.
class Root
{
public:
    // Empty when the payload has no list at all, which the panel treats as malformed.
    std::optional<QList<ItemsItem>> items;
    QString text;

    // Maps the whole text first, so a member of the wrong kind fails before anything is shown.
    static Root fromJson(const QString &json);
};

} // namespace bean
