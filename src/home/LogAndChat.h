#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"

namespace Home {

// The log of game text with its command buttons, and the chat.
// The dispatcher routes its messages here; the panel itself is not drawn yet, so the operations
// accept their messages and show nothing.
class LogAndChat : public ui::Component
{
    Q_OBJECT

public:
    explicit LogAndChat(ui::Node *page);

    void AddLogInformationToTheLogContainer(const ServerMessage &message);
    void AddLogItem(const ServerMessage &message);
    void AddChat(const ServerMessage &message);
};

} // namespace Home
