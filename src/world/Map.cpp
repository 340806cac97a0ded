#include "world/Map.h"

namespace Map {

Map::Map(ui::Node *page)
    : ui::Component(page)
{}

void Map::UpdateButton(const ServerMessage &) {}

} // namespace Map
