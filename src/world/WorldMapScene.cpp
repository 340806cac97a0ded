/*
 * Builds the world map page: a title, a grid container, two scroll bars and a close button, with
 * their pointers stored in the Map component. It then fills the component's table of cell
 * templates, one per kind, so that a kind number indexes its own factory.
 */
#include "world/WorldMapScene.h"

#include "common/NpcButtonUI.h"
#include "ui/Button.h"
#include "ui/Container.h"
#include "ui/Node.h"
#include "ui/ScrollBar.h"
#include "ui/Template.h"
#include "world/Map.h"

namespace WorldMapScene {

void build(ui::Node *page)
{
    auto *map = new Map::Map(page);
    map->title = page->addChild(new ui::Label(QStringLiteral("江湖地图")));
    map->_cont = page->addChild(new ui::Container(QStringLiteral("mapGrid")));
    map->_x = page->addChild(new ui::ScrollBar(0.5));
    map->_y = page->addChild(new ui::ScrollBar(0.5));
    map->_close = page->addChild(new ui::Button(QStringLiteral("关闭")));
    map->_close->setAction([map] { map->Close(); });

    // The cell kinds are told apart by the node kind ("cell0" ... "cell9"); the view draws each.
    for (int kind = 0; kind < Map::Map::KindCount; ++kind) {
        const QString name = QStringLiteral("cell%1").arg(kind);
        // Kind 1 is the exception: it yields an NPC button, while kind 3, for example, yields a
        // plain node named "cell3".
        if (kind == 1) {
            map->_status.at(1) =
                new ui::Template([] { return MainPage::NpcButtonUI::create(); }, map);
        } else {
            // The lambda copies name because the loop variable is gone by the time a later call
            // runs the factory.
            map->_status.at(std::size_t(kind)) =
                new ui::Template([name] { return new ui::Node(name); }, map);
        }
    }
}

} // namespace WorldMapScene
