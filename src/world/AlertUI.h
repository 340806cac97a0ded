#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"

namespace MainPage {

// The server's alert dialog.
// The dispatcher routes its messages here; the panel itself is not drawn yet, so the operations
// accept their messages and show nothing.
class AlertUI : public ui::Component
{
    Q_OBJECT

public:
    explicit AlertUI(ui::Node *page);

    void UpdateMess(const ServerMessage &message);
};

} // namespace MainPage
