#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"

namespace MainPage {

// The room view's status bars and potential.
// The dispatcher routes its messages here; the panel itself is not drawn yet, so the operations
// accept their messages and show nothing.
class Hp : public ui::Component
{
    Q_OBJECT

public:
    explicit Hp(ui::Node *page);

    void UpdateLine(const ServerMessage &message);
};

} // namespace MainPage
