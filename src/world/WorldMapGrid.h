// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Button.h"
#include "ui/Container.h"
#include "world/MapTilePainter.h"

#include <QAccessible>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace world {

// The world map's grid as one item: the cells are painted into square tiles of a few cells, at
// the resolution the zoom needs, only for the part of the map on screen, and kept until the
// cells, the style or the resolution change; the scene graph draws one textured node a tile.
// The places are children of the item's accessible interface (a screen reader reaches and
// presses every one of them by its name) and take taps and the keyboard like buttons.
class WorldMapGrid : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ui::Container *cells READ cells WRITE setCells NOTIFY cellsChanged FINAL)
    // The part of the map in view, in the item's own coordinates.
    Q_PROPERTY(
        QRectF visibleArea READ visibleArea WRITE setVisibleArea NOTIFY visibleAreaChanged FINAL)
    Q_PROPERTY(QColor placeColor READ placeColor WRITE setPlaceColor NOTIFY styleChanged FINAL)
    Q_PROPERTY(QColor placePressedColor READ placePressedColor WRITE setPlacePressedColor NOTIFY
                   styleChanged FINAL)
    Q_PROPERTY(
        QColor placeTextColor READ placeTextColor WRITE setPlaceTextColor NOTIFY styleChanged FINAL)
    Q_PROPERTY(QColor pathColor READ pathColor WRITE setPathColor NOTIFY styleChanged FINAL)
    Q_PROPERTY(QColor waterColor READ waterColor WRITE setWaterColor NOTIFY styleChanged FINAL)
    Q_PROPERTY(QColor woodsColor READ woodsColor WRITE setWoodsColor NOTIFY styleChanged FINAL)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY styleChanged FINAL)
    Q_PROPERTY(QFont labelFont READ labelFont WRITE setLabelFont NOTIFY styleChanged FINAL)
    Q_PROPERTY(QFont glyphFont READ glyphFont WRITE setGlyphFont NOTIFY styleChanged FINAL)
    // The place that has the keyboard (-1: none), and where it is, for the view to show it.
    Q_PROPERTY(int currentPlace READ currentPlace NOTIFY currentPlaceChanged FINAL)
    Q_PROPERTY(QRectF currentPlaceRect READ currentPlaceRect NOTIFY currentPlaceChanged FINAL)

public:
    // Cells a tile is wide and high.
    static constexpr int TileCells = 5;

    explicit WorldMapGrid(QQuickItem *parent = nullptr);
    ~WorldMapGrid() override;

    ui::Container *cells() const { return m_cells; }
    void setCells(ui::Container *cells);
    QRectF visibleArea() const { return m_visibleArea; }
    void setVisibleArea(const QRectF &area);

    QColor placeColor() const { return m_style.place; }
    void setPlaceColor(const QColor &colour);
    QColor placePressedColor() const { return m_style.placePressed; }
    void setPlacePressedColor(const QColor &colour);
    QColor placeTextColor() const { return m_style.placeText; }
    void setPlaceTextColor(const QColor &colour);
    QColor pathColor() const { return m_style.path; }
    void setPathColor(const QColor &colour);
    QColor waterColor() const { return m_style.water; }
    void setWaterColor(const QColor &colour);
    QColor woodsColor() const { return m_style.woods; }
    void setWoodsColor(const QColor &colour);
    qreal radius() const { return m_style.radius; }
    void setRadius(qreal radius);
    QFont labelFont() const { return m_style.label; }
    void setLabelFont(const QFont &font);
    QFont glyphFont() const { return m_style.glyph; }
    void setGlyphFont(const QFont &font);

    // The places, in the order of their cells.
    int placeCount() const { return int(m_places.size()); }
    QString placeName(int place) const;
    // The place's cell in the item's coordinates.
    QRectF placeRect(int place) const;
    // The part of the place, or of the whole grid (place -1), that lies in the visible area; the
    // whole of it when none does.
    QRectF shownRect(int place) const;
    // Whether any of the place lies in the visible area.
    bool placeInView(int place) const;
    // The place under point (item coordinates), or -1.
    int placeAt(const QPointF &point) const;
    // Taps the place's button: it sends the place's command and closes the map.
    Q_INVOKABLE bool activatePlace(int place);
    int currentPlace() const { return m_currentPlace; }
    QRectF currentPlaceRect() const;

    // The interface assistive technology reads for place, made when first asked for and kept
    // until the cells change.
    QAccessibleInterface *placeInterface(int place);
    int indexOfPlaceInterface(const QAccessibleInterface *interface) const;

    // Tiles painted since the item was made (for tests: what a change costs).
    int tilesPainted() const { return m_tilesPainted; }

signals:
    void cellsChanged();
    void visibleAreaChanged();
    void styleChanged();
    void currentPlaceChanged();

protected:
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *data) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent *event) override;
    void touchUngrabEvent() override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    struct Place
    {
        int cell;
        QPointer<ui::Button> button;
    };
    struct Tile
    {
        QImage image;
        qreal scale = 0;
        // Changes with every painting, so the render side knows to upload it again.
        quint64 version = 0;
    };

    // Reads the cells' kinds and places again after the container changed.
    void readCells();
    void dropPlaceInterfaces();
    void styleWasChanged();
    // Repaints the tiles of cell (a place pressed, or taking the keyboard).
    void repaintCell(int cell);
    void setPressedPlace(int place);
    // A press, a move and a release of the one pointer on the map, mouse or finger; false when
    // the press is not on a place, and the map below takes it to pan.
    bool press(const QPointF &point);
    void moveTo(const QPointF &point);
    void release(const QPointF &point);
    void cancelPress();
    void setCurrentPlace(int place);
    // The scale the tiles are painted at: the screen's pixels for the zoom, in steps, so that
    // a pinch does not paint the map again at every frame.
    qreal paintScale() const;
    int rowCount() const;
    QRect tileSpan(const QRectF &area) const;
    void paintTile(int column, int row, Tile &tile, qreal scale);

    QPointer<ui::Container> m_cells;
    QMetaObject::Connection m_countConnection;
    QRectF m_visibleArea;
    MapTilePainter::Style m_style;
    // One kind a cell, in order; and the places among them.
    std::vector<quint8> m_kinds;
    std::vector<Place> m_places;
    QHash<int, QAccessible::Id> m_placeInterfaces;
    int m_pressedPlace = -1;
    // The place a press began on, while the pointer is down.
    int m_pressOrigin = -1;
    int m_currentPlace = -1;

    QHash<quint32, Tile> m_tiles;
    // The tiles the last polish chose to show.
    QList<quint32> m_shown;
    quint64 m_nextVersion = 1;
    int m_tilesPainted = 0;
};

} // namespace world
