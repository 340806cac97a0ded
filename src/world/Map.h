#pragma once

#include "core/ServerMessage.h"
#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/ScrollBar.h"
#include "ui/Template.h"

#include <QPointer>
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
    Q_PROPERTY(ui::Container *_cont READ cont CONSTANT)
    Q_PROPERTY(ui::ScrollBar *_x READ x CONSTANT)
    Q_PROPERTY(ui::ScrollBar *_y READ y CONSTANT)
    Q_PROPERTY(ui::Button *closeButton READ closeButton CONSTANT)
    Q_PROPERTY(int columnCount READ columnCount CONSTANT)
    Q_PROPERTY(int cellSize READ cellSize CONSTANT)

public:
    // The grid's shape belongs to the page; servers send their maps in rows of this many cells.
    static constexpr int ColumnCount = 20;
    static constexpr int CellSize = 48;
    static constexpr int KindCount = 10;

    explicit Map(ui::Node *page);

    QPointer<ui::Container> _cont;
    std::array<ui::Template *, KindCount> _status{};
    QPointer<ui::ScrollBar> _x;
    QPointer<ui::ScrollBar> _y;
    QPointer<ui::Button> _close;

    // Opens the map and appends the cells of one "new_map".
    void UpdateButton(const ServerMessage &message);
    // Hides the map and removes every cell.
    Q_INVOKABLE void Close();

    ui::Container *cont() const { return _cont; }
    ui::ScrollBar *x() const { return _x; }
    ui::ScrollBar *y() const { return _y; }
    ui::Button *closeButton() const { return _close; }
    static int columnCount() { return ColumnCount; }
    static int cellSize() { return CellSize; }
};

} // namespace Map
