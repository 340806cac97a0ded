// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

namespace world {

// Paints the cells of the world map into pictures: a place as a seal-coloured tile with its
// label (up to two lines, elided), a path as strokes, water, hills and woods as one glyph.
class MapTilePainter
{
public:
    struct Style
    {
        QColor place;
        QColor placePressed;
        QColor placeBorder;
        QColor placeText;
        QColor path;
        QColor water;
        QColor hills;
        QColor woods;
        QFont label;
        QFont glyph;
        qreal radius = 6;

        bool operator==(const Style &) const = default;
    };

    // One cell to paint: its kind (0 to 9), whether it is pressed, a place's label.
    struct Cell
    {
        int kind = 0;
        bool pressed = false;
        QString label;
    };

    MapTilePainter(QImage *image, qreal scale, const Style &style);
    ~MapTilePainter();
    MapTilePainter(const MapTilePainter &) = delete;
    MapTilePainter &operator=(const MapTilePainter &) = delete;

    // Paints cell into box, in the tile's own units (before the scale).
    void paint(const Cell &cell, const QRectF &box);

private:
    void paintPlace(const Cell &cell, const QRectF &box);
    void paintLabel(const QString &label, const QRectF &box);

    QPainter *m_painter;
    const Style &m_style;
};

} // namespace world
