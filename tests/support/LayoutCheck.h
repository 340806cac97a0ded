// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

// What the player sees of a window, checked the way a finger and an eye meet it: every visible
// control (buttons, inputs, checkable items, drop-downs, sliders) and every text label lies wholly
// in the window or in a scrolling area that can bring it into view and shows a scroll bar while
// its content is longer than it; no two of them overlap (an item and its own descendants aside);
// an elided text carries its full text in its accessible name (its own or its control's), its
// description (a field's placeholder) or a tool tip. A scroll bar that is drawn only while the
// content moves is no cue: it must show at rest (ContentScrollBar does).
//
// What lies under a mouse area that takes every button (a dialog's backdrop) drawn after it is
// covered, and left out.
//
// Only the front layer is checked: the topmost modal popup when one is open, else the topmost
// popup page of Main.qml, else the interfaces under them; the notice strip and the connection
// strip are layers of their own, checked apart (they lie over the page on purpose).
class LayoutCheck
{
public:
    // Every fault of what window shows now, one line each (the item, its rectangle, the fault);
    // empty when the layout holds.
    static QStringList faults(QQuickWindow *window);
    // The same for one layer: the items under root, within bounds (scene coordinates).
    static QStringList faults(QQuickItem *root, const QRectF &bounds);

    // The layers faults(window) checks, front first.
    static QList<QQuickItem *> frontLayers(QQuickWindow *window);

    // The item's own box in scene coordinates.
    static QRectF sceneRect(const QQuickItem *item);
    // What is drawn of it: a text's box together with the text itself, which may spill past it.
    static QRectF drawnRect(const QQuickItem *item);
    // What of the item the player sees now: its drawn rectangle cut by the window and by every
    // clipping item above it.
    static QRectF seenRect(const QQuickItem *item);
    // Whether the whole item is seen now.
    static bool wholly(const QQuickItem *item);

    // Whether the checks count the item: a control, or a text label with text.
    static bool isControl(const QQuickItem *item);
    static bool isText(const QQuickItem *item);

    static QString describe(const QRectF &rect);
    // Its kind, object name, name or text, and drawn rectangle.
    static QString describe(const QQuickItem *item);
};
