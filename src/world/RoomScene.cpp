#include "world/RoomScene.h"

#include "ui/Label.h"
#include "ui/Node.h"
#include "world/MainPage.h"
#include "world/MapData.h"
#include "world/NpcData.h"

namespace RoomScene {

void build(ui::Node *page)
{
    auto *room = new MainPage::MainPage(page);
    room->mapDescription = page->addChild(new ui::Label);
    new MainPage::MapData(page);
    new MainPage::NpcData(page);
}

} // namespace RoomScene
