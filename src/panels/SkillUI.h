#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"

namespace skill {

// The skill panel.
// The dispatcher routes its messages here; the panel itself is not drawn yet, so the operations
// accept their messages and show nothing.
class SkillUI : public ui::Component
{
    Q_OBJECT

public:
    explicit SkillUI(ui::Node *page);

    void UpdatePotentialText(const ServerMessage &message);
    void UpdateSkillPanel(const ServerMessage &message);
    void Close();
};

} // namespace skill
