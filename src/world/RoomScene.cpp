/*
 * Builds the room page by hand: build() creates the components, then the two helpers create nodes
 * under the page and store the raw pointers in MapData's fields. The same is done inline for
 * MainPage and NpcData. MapData has to exist before either helper runs, because they write into it
 * and their button actions capture it. Side marks, the other-exits opener and its panel start
 * hidden.
 */
#include "world/RoomScene.h"

#include "common/NavButtonUI.h"
#include "common/NpcButtonUI.h"
#include "ui/Button.h"
#include "ui/Container.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Node.h"
#include "ui/Template.h"
#include "world/CompassCell.h"
#include "world/MainPage.h"
#include "world/MapData.h"
#include "world/NpcData.h"

namespace RoomScene {

namespace {

// The compass grid, its side marks and the other-exits opener: what the player walks with. The
// battle panel swaps this node for its skill buttons during a fight.
void buildMovementPanel(ui::Node *page, MainPage::MapData *map)
{
    auto *movement = page->addChild(new ui::Node(QStringLiteral("movementPanel")));
    map->mapGroup = movement->addChild(new ui::Container(QStringLiteral("compass")));
    // Cells are appended in index order, so a cell's index is also its place among the group's
    // children. CentreCell is compared with that index; the other eight cells start hidden.
    for (int cell = 0; cell < 9; ++cell) {
        auto *node = map->mapGroup->addChild(new ui::Node(QStringLiteral("cell")));
        // Exits show once the server names them; the room name always shows.
        const bool centre = cell == MainPage::MapData::CentreCell;
        new MainPage::CompassCell(node, Home::NavButtonUI::create(centre ? ui::Visibility::Shown
                                                                         : ui::Visibility::Hidden));
    }
    map->SImage = movement->addChild(new ui::Image(0, ui::Visibility::Hidden));
    map->XImage = movement->addChild(new ui::Image(0, ui::Visibility::Hidden));
    map->ZImage = movement->addChild(new ui::Image(0, ui::Visibility::Hidden));
    map->YImage = movement->addChild(new ui::Image(0, ui::Visibility::Hidden));
    map->otherExitsButton =
        movement->addChild(new ui::Button(QStringLiteral("其他出口"), ui::Visibility::Hidden));
    // The action holds the map as a bare pointer, so the MapData has to outlive this button.
    map->otherExitsButton->setAction([map] { map->OpenOtherPanel(); });
}

void buildOtherExitsPanel(ui::Node *page, MainPage::MapData *map)
{
    auto *panel =
        page->addChild(new ui::Node(QStringLiteral("otherExits"), ui::Visibility::Hidden));
    map->otherEventPopupPages = panel;
    map->otherExitsTitle = panel->addChild(new ui::Label(QStringLiteral("其他出口")));
    map->outButtonGroup = panel->addChild(new ui::Container);
    // The template gets a factory rather than a button: nothing is added to outButtonGroup at this
    // point, and each run of the lambda creates a fresh button.
    map->outButton = new ui::Template([] { return MainPage::NpcButtonUI::create(); }, map);
    map->outCloseButton = panel->addChild(new ui::Button(QStringLiteral("关闭")));
    map->outCloseButton->setAction([map] { map->OutClose(); });
}

} // namespace

void build(ui::Node *page)
{
    auto *room = new MainPage::MainPage(page);
    room->mapDescription = page->addChild(new ui::Label);

    auto *map = new MainPage::MapData(page);
    buildMovementPanel(page, map);
    buildOtherExitsPanel(page, map);

    auto *npc = new MainPage::NpcData(page);
    npc->container = page->addChild(new ui::Container(QStringLiteral("occupants")));
    // Occupant buttons come from a factory of the same kind as the other exits, but with NpcData
    // as the second argument instead of MapData.
    npc->apportioningUi = new ui::Template([] { return MainPage::NpcButtonUI::create(); }, npc);
}

} // namespace RoomScene
