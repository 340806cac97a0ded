#include "world/WorldMapScene.h"

#include "ui/Node.h"
#include "world/Map.h"

namespace WorldMapScene {

void build(ui::Node *page)
{
    new Map::Map(page);
}

} // namespace WorldMapScene
