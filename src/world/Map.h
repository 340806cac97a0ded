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

namespace Map {

// The world map: the server lays out the whole grid, cell by cell, in the container's fill order;
// places (kind 1) are buttons that send their command and close the map.
class Map : public ui::Component
{
    Q_OBJECT
    QML_NAMED_ELEMENT(WorldMap)
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Label *title MEMBER title CONSTANT)
    Q_PROPERTY(ui::Container *_cont MEMBER _cont CONSTANT)
    Q_PROPERTY(ui::ScrollBar *_x MEMBER _x CONSTANT)
    Q_PROPERTY(ui::ScrollBar *_y MEMBER _y CONSTANT)
    Q_PROPERTY(ui::Button *closeButton MEMBER _close CONSTANT)
    Q_PROPERTY(int columnCount READ columnCount CONSTANT)
    Q_PROPERTY(int cellSize READ cellSize CONSTANT)

public:
    // The grid's shape belongs to the page; servers send their maps in rows of this many cells.
    static constexpr int ColumnCount = 20;
    static constexpr int CellSize = 48;
    static constexpr int KindCount = 10;

    explicit Map(ui::Node *page);

    ui::Label *title = nullptr;
    ui::Container *_cont = nullptr;
    std::array<ui::Template *, KindCount> _status{};
    ui::ScrollBar *_x = nullptr;
    ui::ScrollBar *_y = nullptr;
    ui::Button *_close = nullptr;

    // Opens the map and appends the cells of one "new_map".
    void UpdateButton(const ServerMessage &message);
    // Hides the map and removes every cell.
    Q_INVOKABLE void Close();

    static int columnCount() { return ColumnCount; }
    static int cellSize() { return CellSize; }
};

} // namespace Map
