#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"

namespace Map {

// The world map.
// The dispatcher routes its messages here; the panel itself is not drawn yet, so the operations
// accept their messages and show nothing.
class Map : public ui::Component
{
    Q_OBJECT

public:
    explicit Map(ui::Node *page);

    void UpdateButton(const ServerMessage &message);
};

} // namespace Map
