// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/MapPlaceAccessible.h"

#include "world/WorldMapGrid.h"

#include <QQuickWindow>

namespace world {

// Presents one place of the map grid to assistive technology as an item that can be pressed. It
// keeps just a guarded grid pointer and a place index and asks the grid anew for each answer, so
// name, position and state follow the map as it changes. Once the grid is gone, the state is
// invalid and a press does nothing.
MapPlaceAccessible::MapPlaceAccessible(WorldMapGrid *grid, int place)
    : m_grid(grid)
    , m_place(place)
{}

bool MapPlaceAccessible::isValid() const
{
    // The index can outlive its place: with 5 places left, index 5 is no longer valid.
    return m_grid && m_place < m_grid->placeCount();
}

QWindow *MapPlaceAccessible::window() const
{
    return m_grid ? m_grid->window() : nullptr;
}

QAccessibleInterface *MapPlaceAccessible::parent() const
{
    return m_grid ? QAccessible::queryAccessibleInterface(m_grid.data()) : nullptr;
}

QString MapPlaceAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Name && m_grid ? m_grid->placeName(m_place) : QString();
}

QRect MapPlaceAccessible::rect() const
{
    if (!m_grid || !m_grid->window())
        return {};
    // What is on screen of it: a place at the edge of the view is cut off there.
    const QRectF scene = m_grid->mapRectToScene(m_grid->shownRect(m_place));
    // Scene coordinates are the window's own, which is what mapToGlobal expects.
    return QRect(m_grid->window()->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
}

QAccessible::State MapPlaceAccessible::state() const
{
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    s.invisible = !m_grid->isVisible() || !m_grid->window() || !m_grid->window()->isVisible();
    // Scrolled out of the map's view: there, but not on screen.
    s.offscreen = !m_grid->placeInView(m_place);
    s.focusable = true;
    // Keyboard focus rests on the grid item, so a place has it only while it is the current one.
    s.focused = m_grid->hasActiveFocus() && m_grid->currentPlace() == m_place;
    return s;
}

void *MapPlaceAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Without this cast the framework would not find the press action.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                : nullptr;
}

QStringList MapPlaceAccessible::actionNames() const
{
    return {pressAction()};
}

void MapPlaceAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction() && m_grid)
        m_grid->activatePlace(m_place);
}

} // namespace world
