#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"

namespace Home {

// The home page's navigation bar, built from the server's command list.
// The dispatcher routes its messages here; the panel itself is not drawn yet, so the operations
// accept their messages and show nothing.
class NavUI : public ui::Component
{
    Q_OBJECT

public:
    explicit NavUI(ui::Node *page);

    void AddANavigationBar(const ServerMessage &message);
};

} // namespace Home
