#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"

namespace MainPage {

// The people and things present in the room.
// The dispatcher routes its messages here; the panel itself is not drawn yet, so the operations
// accept their messages and show nothing.
class NpcData : public ui::Component
{
    Q_OBJECT

public:
    explicit NpcData(ui::Node *page);

    void AddPersonButton(const ServerMessage &message);
    void DeleteMapItem(const ServerMessage &message);
    void ClearTheMapNpcArea();
    void ParseTheBattle(const ServerMessage &message);
};

} // namespace MainPage
