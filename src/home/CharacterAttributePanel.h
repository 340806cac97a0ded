#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"

namespace Home {

// The home page's status bars, name and title.
// The dispatcher routes its messages here; the panel itself is not drawn yet, so the operations
// accept their messages and show nothing.
class CharacterAttributePanel : public ui::Component
{
    Q_OBJECT

public:
    explicit CharacterAttributePanel(ui::Node *page);

    void UpdateLine(const ServerMessage &message);
};

} // namespace Home
