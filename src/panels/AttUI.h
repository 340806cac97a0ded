#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"

namespace Att {

// The character panel: attributes, bag and equipment.
// The dispatcher routes its messages here; the panel itself is not drawn yet, so the operations
// accept their messages and show nothing.
class AttUI : public ui::Component
{
    Q_OBJECT

public:
    explicit AttUI(ui::Node *page);

    void OpenTheInterface(const ServerMessage &message);
    void modifyWeaponInterface(const ServerMessage &message);
    void UpdateBag(const ServerMessage &message);
    void Close();
};

} // namespace Att
