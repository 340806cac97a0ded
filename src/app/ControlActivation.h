// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

class QQuickItem;

// Presses buttons the way a tap does for the two ways in that are no pointer: the press and
// toggle actions of assistive technology (Qt Quick Controls 6.4 answer them without reacting) and
// Enter or Return on the button that has the keyboard focus (Controls only take Space). Installed
// once for the whole application, so no control needs a handler of its own. The same hook gives
// masked text fields an interface that keeps their text (PasswordFieldAccessible), and gives
// readers a fresh interface for a control that gains its geometry: AT-SPI readers keep the
// interfaces a node first reported, and Qt reports no Component for an empty rectangle.
class ControlActivation : public QObject
{
    Q_OBJECT

public:
    // Idempotent; from the main thread once the application object exists.
    static void install();

    // Runs control's tap as a click would: a checkable control first changes its check state
    // (unless it is the checked one of an exclusive group), then it is clicked. False, and
    // nothing happens, for anything that is no enabled, visible button.
    static bool activate(QQuickItem *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    // From the Accessible attached object of a wired button.
    void onAccessibleAction();
    // From a text field whose echo mode changed: its cached interface no longer fits.
    void dropInterface();
    // From a watched item whose visibility, size or opacity changed.
    void onGeometryMaybeChanged();

private:
    using QObject::QObject;

    static ControlActivation *instance();
    // Asked before Qt Quick's own factory for every object assistive technology reaches: builds
    // the interface of a masked text field (whose own one leaks the text), and wires a button's
    // actions before their first use, leaving its interface to Qt Quick.
    static class QAccessibleInterface *wireOnFirstQuery(const QString &key, QObject *object);
    static void wire(QQuickItem *button);
    static void watchEchoMode(QObject *field);
    void watchGeometry(QQuickItem *item);
    // Notes the changed items that lost their rectangle, renews those that gained it.
    void sweepGeometry();
    static void renewInterface(QQuickItem *item);

    // Items whose interface may have been read while their rectangle was empty.
    QSet<QQuickItem *> m_withoutGeometry;
    QList<QPointer<QQuickItem>> m_changed;
    bool m_sweepQueued = false;
};
