#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"

namespace Shop {

// The shop page.
// The dispatcher routes its messages here; the panel itself is not drawn yet, so the operations
// accept their messages and show nothing.
class ShopUI : public ui::Component
{
    Q_OBJECT

public:
    explicit ShopUI(ui::Node *page);

    void AddStore(const ServerMessage &message);
    void Close();
};

} // namespace Shop
