// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/WorldMapScene.h"

#include "common/NpcButton.h"
#include "ui/Button.h"
#include "ui/Container.h"
#include "ui/Node.h"
#include "ui/ScrollBar.h"
#include "ui/Template.h"
#include "world/WorldMapPage.h"

namespace WorldMapScene {

// Creates the map page's nodes and stores them in the WorldMapPage component, whose addCells later
// makes the cells from the templates set here.
void build(ui::Node *page)
{
    auto *map = new world::WorldMapPage(page);
    map->title = page->addChild(new ui::Label(QStringLiteral("江湖地图")));
    map->cells = page->addChild(new ui::Container(QStringLiteral("mapGrid")));
    map->horizontalScrollBar = page->addChild(new ui::ScrollBar(0.5));
    map->verticalScrollBar = page->addChild(new ui::ScrollBar(0.5));
    map->closeButton = page->addChild(new ui::Button(QStringLiteral("关闭")));
    // Goes through close() so that the cells are removed as well as the page hidden.
    map->closeButton->setAction([map] { map->close(); });

    // The cell kinds are told apart by the node kind ("cell0" ... "cell9"); the view draws each.
    for (int kind = 0; kind < world::WorldMapPage::KindCount; ++kind) {
        // Captured by value below, because the template runs after this loop variable is gone;
        // kind 3 gives "cell3".
        const QString name = QStringLiteral("cell%1").arg(kind);
        if (kind == 1) {
            // Kind 1 is a place: addCells needs a button with an NpcButton here, not a plain node.
            map->cellTemplates.at(1) =
                new ui::Template([] { return common::NpcButton::create(); }, map);
        } else {
            map->cellTemplates.at(std::size_t(kind)) =
                new ui::Template([name] { return new ui::Node(name); }, map);
        }
    }
}

} // namespace WorldMapScene
