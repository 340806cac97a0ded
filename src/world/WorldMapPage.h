// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ServerMessage.h"
#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/Label.h"
#include "ui/ScrollBar.h"
#include "ui/Template.h"

#include <QtQml/qqmlregistration.h>

#include <array>

namespace world {

// The world map: the server lays out the whole grid, cell by cell, in the container's fill order;
// places (kind 1) are buttons that send their command and close the map.
class WorldMapPage : public ui::Component
{
    Q_OBJECT
    QML_NAMED_ELEMENT(WorldMap)
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Label *title MEMBER title CONSTANT)
    Q_PROPERTY(ui::Container *cells MEMBER cells CONSTANT)
    Q_PROPERTY(ui::ScrollBar *horizontalScrollBar MEMBER horizontalScrollBar CONSTANT)
    Q_PROPERTY(ui::ScrollBar *verticalScrollBar MEMBER verticalScrollBar CONSTANT)
    Q_PROPERTY(ui::Button *closeButton MEMBER closeButton CONSTANT)
    Q_PROPERTY(int columnCount READ columnCount CONSTANT)
    Q_PROPERTY(int cellSize READ cellSize CONSTANT)

public:
    // The grid's shape belongs to the page; servers send their maps in rows of this many cells.
    static constexpr int ColumnCount = 20;
    static constexpr int CellSize = 48;
    static constexpr int KindCount = 10;

    explicit WorldMapPage(ui::Node *page);

    ui::Label *title = nullptr;
    ui::Container *cells = nullptr;
    std::array<ui::Template *, KindCount> cellTemplates{};
    ui::ScrollBar *horizontalScrollBar = nullptr;
    ui::ScrollBar *verticalScrollBar = nullptr;
    ui::Button *closeButton = nullptr;

    // Opens the map and appends the cells of one "new_map".
    void addCells(const ServerMessage &message);
    // Hides the map and removes every cell.
    Q_INVOKABLE void close();

    static int columnCount() { return ColumnCount; }
    static int cellSize() { return CellSize; }
};

} // namespace world
