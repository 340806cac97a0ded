#include "world/RoomDescription.h"

namespace world {

RoomDescription::RoomDescription(ui::Node *roomView)
    : ui::Component(roomView)
{}

} // namespace world
