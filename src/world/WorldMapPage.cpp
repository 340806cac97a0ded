// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/WorldMapPage.h"

#include "common/NpcButton.h"
#include "core/JsonRead.h"
#include "world/MapCells.h"

namespace world {

// Turns a server map message into nodes in the cell container, wires the places' buttons, and
// empties the container on close.
WorldMapPage::WorldMapPage(ui::Node *page)
    : ui::Component(page)
{}

void WorldMapPage::addCells(const ServerMessage &message)
{
    node()->show();
    const QString data = message.string(QStringLiteral("data"));
    MapCells::read(data, [this](const MapCell &cell) {
        // Unknown kinds make no cell; the cells after them move up one place.
        if (cell.kind < 0 || cell.kind >= KindCount)
            return;
        // The kind is the template's index, so the range check has to come first.
        ui::Node *entry = cells->create(cellTemplates.at(std::size_t(cell.kind)));
        if (cell.kind != MapCells::PlaceKind)
            return;
        // The cast is used unchecked: the PlaceKind template must make a ui::Button carrying an
        // NpcButton.
        auto *place = qobject_cast<ui::Button *>(entry);
        auto *button = place->component<common::NpcButton>();
        button->command = cell.command;
        button->text->setText(cell.name);
        place->addAction([this] { close(); });
    });
    horizontalScrollBar->setValue(0.5);
    verticalScrollBar->setValue(0.5);
}

void WorldMapPage::close()
{
    node()->hide();
    // addCells only appends, so cells left here would precede the next map's.
    cells->destroyChildren();
}

} // namespace world
