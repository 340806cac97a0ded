#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"

namespace MainPage {

// The room's name and its compass and other exits.
// The dispatcher routes its messages here; the panel itself is not drawn yet, so the operations
// accept their messages and show nothing.
class MapData : public ui::Component
{
    Q_OBJECT

public:
    explicit MapData(ui::Node *page);

    void SetMapName(const ServerMessage &message);
    void UpdateMapExport(const ServerMessage &message);
    void UpdateOtherExports(const ServerMessage &message);
};

} // namespace MainPage
