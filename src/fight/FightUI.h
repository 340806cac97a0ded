#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"

namespace Fight {

// The battle page of one fight.
// The dispatcher routes its messages here; the panel itself is not drawn yet, so the operations
// accept their messages and show nothing.
class FightUI : public ui::Component
{
    Q_OBJECT

public:
    explicit FightUI(ui::Node *page);

    void AddLogInformationToTheLogContainer(const ServerMessage &message);
    void AddButton(const ServerMessage &message);
    void ParseTheBattle(const ServerMessage &message);
};

} // namespace Fight
