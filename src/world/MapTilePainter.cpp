// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/MapTilePainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace world {

namespace {

constexpr int Water = 7;
constexpr int Hills = 8;
constexpr int Woods = 9;
// The strokes of a path, in pixels at full size.
constexpr qreal Stroke = 3;
// Between a place's edge and its label.
constexpr qreal Padding = 3;
constexpr int LabelLines = 2;

} // namespace

MapTilePainter::MapTilePainter(QImage *image, qreal scale, const Style &style)
    : m_painter(new QPainter(image))
    , m_style(style)
{
    m_painter->setRenderHint(QPainter::Antialiasing);
    m_painter->setRenderHint(QPainter::TextAntialiasing);
    m_painter->scale(scale, scale);
}

MapTilePainter::~MapTilePainter()
{
    m_painter->end();
    delete m_painter;
}

void MapTilePainter::paint(const Cell &cell, const QRectF &box)
{
    const QPointF centre = box.center();
    switch (cell.kind) {
    case 1:
        paintPlace(cell, box);
        return;
    case 2:
    case 3:
    case 6:
        if (cell.kind != 3)
            m_painter->fillRect(QRectF(box.left(), centre.y() - Stroke / 2, box.width(), Stroke),
                                m_style.path);
        if (cell.kind != 2)
            m_painter->fillRect(QRectF(centre.x() - Stroke / 2, box.top(), Stroke, box.height()),
                                m_style.path);
        return;
    case 4:
    case 5: {
        // A stroke from corner to corner: north-west to south-east, or north-east to
        // south-west.
        m_painter->setPen(QPen(m_style.path, Stroke, Qt::SolidLine, Qt::FlatCap));
        if (cell.kind == 4)
            m_painter->drawLine(box.topLeft(), box.bottomRight());
        else
            m_painter->drawLine(box.bottomLeft(), box.topRight());
        return;
    }
    case Water:
    case Hills:
    case Woods: {
        static const QString glyphs[] = {QStringLiteral("水"), QStringLiteral("山"),
                                         QStringLiteral("林")};
        const QColor colours[] = {m_style.water, m_style.hills, m_style.woods};
        m_painter->setFont(m_style.glyph);
        m_painter->setPen(colours[cell.kind - Water]);
        m_painter->drawText(box, Qt::AlignCenter, glyphs[cell.kind - Water]);
        return;
    }
    default:
        // Open ground.
        return;
    }
}

void MapTilePainter::paintPlace(const Cell &cell, const QRectF &box)
{
    // A one-pixel border inside the cell, as a bordered rectangle draws it.
    m_painter->setPen(QPen(m_style.placeBorder, 1));
    m_painter->setBrush(cell.pressed ? m_style.placePressed : m_style.place);
    const qreal radius = std::max<qreal>(0, m_style.radius - 0.5);
    m_painter->drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    m_painter->setBrush(Qt::NoBrush);
    paintLabel(cell.label, box.adjusted(Padding, Padding, -Padding, -Padding));
}

void MapTilePainter::paintLabel(const QString &label, const QRectF &box)
{
    if (label.isEmpty())
        return;
    // Wrapped at the box's width into at most two lines; what does not fit is elided at the
    // end of the last one. The lines are centred both ways.
    const QFontMetricsF metrics(m_style.label);
    QTextLayout layout(label, m_style.label);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QList<QString> lines;
    layout.beginLayout();
    for (int index = 0; index < LabelLines; ++index) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(box.width());
        const int start = line.textStart();
        const bool last = index == LabelLines - 1;
        if (last && start + line.textLength() < label.size())
            lines.append(metrics.elidedText(label.mid(start), Qt::ElideRight, box.width()));
        else
            lines.append(label.mid(start, line.textLength()).trimmed());
    }
    layout.endLayout();

    m_painter->setFont(m_style.label);
    m_painter->setPen(m_style.placeText);
    const qreal lineHeight = metrics.height();
    qreal y = box.center().y() - lineHeight * qreal(lines.size()) / 2;
    for (const QString &line : std::as_const(lines)) {
        m_painter->drawText(QRectF(box.left(), y, box.width(), lineHeight), Qt::AlignCenter, line);
        y += lineHeight;
    }
}

} // namespace world
