// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleObject>
#include <QPointer>

namespace world {

class WorldMapGrid;

// What assistive technology reads of the world map's grid: a group whose children are the
// places, each a button with the place's name (MapPlaceAccessible). The cells drawn around them
// are pictures and are not read.
class WorldMapGridAccessible : public QAccessibleObject
{
public:
    explicit WorldMapGridAccessible(WorldMapGrid *grid);

    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override;

private:
    WorldMapGrid *grid() const { return m_grid.data(); }

    QPointer<WorldMapGrid> m_grid;
};

} // namespace world
