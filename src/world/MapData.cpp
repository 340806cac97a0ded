#include "world/MapData.h"

namespace MainPage {

MapData::MapData(ui::Node *page)
    : ui::Component(page)
{}

void MapData::SetMapName(const ServerMessage &) {}

void MapData::UpdateMapExport(const ServerMessage &) {}

void MapData::UpdateOtherExports(const ServerMessage &) {}

} // namespace MainPage
