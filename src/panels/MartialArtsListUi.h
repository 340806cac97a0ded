#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"

// The list of sects.
// The dispatcher routes its messages here; the panel itself is not drawn yet, so the operations
// accept their messages and show nothing.
class MartialArtsListUi : public ui::Component
{
    Q_OBJECT

public:
    explicit MartialArtsListUi(ui::Node *page);

    void AddButton(const ServerMessage &message);
    void Close();
};
