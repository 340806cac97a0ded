/*
 * Turns a map message into grid nodes: a cell's kind picks the template from _status, and only a
 * place gets a command, a label and an action that closes the map. Cells are appended to those
 * already there; Close empties the container.
 */
#include "world/Map.h"

#include "common/NpcButtonUI.h"
#include "core/JsonRead.h"
#include "world/MapCells.h"

namespace Map {

Map::Map(ui::Node *page)
    : ui::Component(page)
{}

void Map::UpdateButton(const ServerMessage &message)
{
    node()->show();
    const QString data = message.string(QStringLiteral("data"));
    MapCells::read(data, [this](const MapCell &cell) {
        // Unknown kinds make no cell; the cells after them move up one place.
        if (cell.kind < 0 || cell.kind >= KindCount)
            return;
        ui::Node *entry = _cont->create(_status.at(std::size_t(cell.kind)));
        if (cell.kind != MapCells::PlaceKind)
            return;
        auto *place = qobject_cast<ui::Button *>(entry);
        auto *button = place->component<MainPage::NpcButtonUI>();
        button->cmd = cell.cmd;
        button->text->setText(cell.name);
        place->addAction([this] { Close(); });
    });
    // Not reached when reading throws at a faulty cell; the cells before it stay in the container.
    _x->setValue(0.5);
    _y->setValue(0.5);
}

void Map::Close()
{
    node()->hide();
    _cont->destroyChildren();
}

} // namespace Map
