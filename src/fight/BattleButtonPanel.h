#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"

namespace Fight {

// The room view's movement and combat-skill button panels.
// The dispatcher routes its messages here; the panel itself is not drawn yet, so the operations
// accept their messages and show nothing.
class BattleButtonPanel : public ui::Component
{
    Q_OBJECT

public:
    explicit BattleButtonPanel(ui::Node *page);

    void AddButton(const ServerMessage &message);
    void SwitchToSkillPanel();
    void SwitchToMobilePage();
    void SwitchPanel();
};

} // namespace Fight
