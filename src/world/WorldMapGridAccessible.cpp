// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/WorldMapGridAccessible.h"

#include "world/WorldMapGrid.h"

#include <QQuickWindow>

namespace world {

namespace {

// The Accessible attached object of item, if it has one: the mark that Qt Quick reads it.
bool isAccessible(const QQuickItem *item)
{
    for (const QObject *child : item->children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return true;
    }
    return false;
}

} // namespace

WorldMapGridAccessible::WorldMapGridAccessible(WorldMapGrid *grid)
    : QAccessibleObject(grid)
    , m_grid(grid)
{}

QWindow *WorldMapGridAccessible::window() const
{
    return grid() ? grid()->window() : nullptr;
}

QAccessibleInterface *WorldMapGridAccessible::parent() const
{
    // As for any Qt Quick item: the nearest ancestor that is accessible, else the window.
    QQuickItem *item = grid();
    QQuickWindow *window = item ? item->window() : nullptr;
    const QQuickItem *content = window ? window->contentItem() : nullptr;
    for (QQuickItem *up = item ? item->parentItem() : nullptr; up; up = up->parentItem()) {
        if (up == content)
            return QAccessible::queryAccessibleInterface(window);
        if (isAccessible(up))
            return QAccessible::queryAccessibleInterface(up);
    }
    return nullptr;
}

QAccessibleInterface *WorldMapGridAccessible::child(int index) const
{
    return grid() ? grid()->placeInterface(index) : nullptr;
}

int WorldMapGridAccessible::childCount() const
{
    return grid() ? grid()->placeCount() : 0;
}

int WorldMapGridAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return grid() && child ? grid()->indexOfPlaceInterface(child) : -1;
}

QAccessibleInterface *WorldMapGridAccessible::childAt(int x, int y) const
{
    WorldMapGrid *item = grid();
    if (!item || !item->window())
        return nullptr;
    const QPointF scene = item->window()->mapFromGlobal(QPoint(x, y));
    return item->placeInterface(item->placeAt(item->mapFromScene(scene)));
}

QAccessibleInterface *WorldMapGridAccessible::focusChild() const
{
    WorldMapGrid *item = grid();
    return item && item->hasActiveFocus() ? item->placeInterface(item->currentPlace()) : nullptr;
}

QString WorldMapGridAccessible::text(QAccessible::Text) const
{
    // The map around it carries the name.
    return {};
}

QRect WorldMapGridAccessible::rect() const
{
    WorldMapGrid *item = grid();
    if (!item || !item->window())
        return {};
    // The part of the map in view, not the whole sheet behind it.
    const QRectF scene = item->mapRectToScene(item->shownRect(-1));
    return QRect(item->window()->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
}

QAccessible::State WorldMapGridAccessible::state() const
{
    QAccessible::State s;
    QQuickItem *item = grid();
    if (!item) {
        s.invalid = true;
        return s;
    }
    s.invisible = !item->isVisible() || qFuzzyIsNull(item->opacity()) || !item->window() ||
                  !item->window()->isVisible();
    s.focusable = item->activeFocusOnTab();
    s.focused = item->hasActiveFocus();
    return s;
}

} // namespace world
