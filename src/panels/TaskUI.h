#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"

namespace Task {

// The task panel.
// The dispatcher routes its messages here; the panel itself is not drawn yet, so the operations
// accept their messages and show nothing.
class TaskUI : public ui::Component
{
    Q_OBJECT

public:
    explicit TaskUI(ui::Node *page);

    void AddButton(const ServerMessage &message);
    void Close();
};

} // namespace Task
