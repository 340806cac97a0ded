// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/RoomScene.h"

#include "common/NavButton.h"
#include "common/NpcButton.h"
#include "ui/Button.h"
#include "ui/Container.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Node.h"
#include "ui/Template.h"
#include "world/Compass.h"
#include "world/CompassCell.h"
#include "world/OccupantList.h"
#include "world/RoomDescription.h"

namespace RoomScene {

namespace {

// The compass grid, its side marks and the other-exits opener: what the player walks with. The
// battle panel swaps this node for its skill buttons during a fight.
void buildMovementPanel(ui::Node *page, world::Compass *map)
{
    auto *movement = page->addChild(new ui::Node(QStringLiteral("movementPanel")));
    map->cells = movement->addChild(new ui::Container(QStringLiteral("compass")));
    for (int cell = 0; cell < 9; ++cell) {
        // Cells are added in index order, so the loop index is also the position compared with
        // CentreCell.
        auto *node = map->cells->addChild(new ui::Node(QStringLiteral("cell")));
        // Exits show once the server names them; the room name always shows.
        const bool centre = cell == world::Compass::CentreCell;
        new world::CompassCell(node, common::NavButton::create(centre ? ui::Visibility::Shown
                                                                      : ui::Visibility::Hidden));
    }
    // The marks and the opener start hidden, like the outer cells; the compass keeps pointers to
    // them so that it can show them later.
    map->northMark = movement->addChild(new ui::Image(0, ui::Visibility::Hidden));
    map->southMark = movement->addChild(new ui::Image(0, ui::Visibility::Hidden));
    map->westMark = movement->addChild(new ui::Image(0, ui::Visibility::Hidden));
    map->eastMark = movement->addChild(new ui::Image(0, ui::Visibility::Hidden));
    map->otherExitsButton =
        movement->addChild(new ui::Button(QStringLiteral("其他出口"), ui::Visibility::Hidden));
    map->otherExitsButton->setAction([map] { map->openOtherExits(); });
}

// Builds the panel that lists further exits, hidden at first. Its nodes are handed to the compass,
// whose openOtherExits and closeOtherExits are the actions of the opener and the close button.
void buildOtherExitsPanel(ui::Node *page, world::Compass *map)
{
    auto *panel =
        page->addChild(new ui::Node(QStringLiteral("otherExits"), ui::Visibility::Hidden));
    map->otherExitsPanel = panel;
    map->otherExitsTitle = panel->addChild(new ui::Label(QStringLiteral("其他出口")));
    map->otherExitButtons = panel->addChild(new ui::Container);
    // The template holds a factory, so each use makes a new button.
    map->otherExitTemplate = new ui::Template([] { return common::NpcButton::create(); }, map);
    map->otherExitsCloseButton = panel->addChild(new ui::Button(QStringLiteral("关闭")));
    map->otherExitsCloseButton->setAction([map] { map->closeOtherExits(); });
}

} // namespace

// Fills an empty page with the room view. Its children are added in this order: description,
// movement panel, other exits, occupants.
void build(ui::Node *page)
{
    auto *room = new world::RoomDescription(page);
    room->description = page->addChild(new ui::Label);

    // The compass has to exist before both helpers run, since they store their nodes in it and
    // capture it in button actions.
    auto *map = new world::Compass(page);
    buildMovementPanel(page, map);
    buildOtherExitsPanel(page, map);

    auto *npc = new world::OccupantList(page);
    npc->container = page->addChild(new ui::Container(QStringLiteral("occupants")));
    // The factory must yield a button with an NpcButton component: addOccupants casts the created
    // node to ui::Button and uses that component without checking either.
    npc->buttonTemplate = new ui::Template([] { return common::NpcButton::create(); }, npc);
}

} // namespace RoomScene
