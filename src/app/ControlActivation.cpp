// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ControlActivation.h"

#include "app/PasswordFieldAccessible.h"
#include "core/Logging.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPointer>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>

#include <utility>

namespace {

constexpr char wiredFlag[] = "_jianghuActivationWired";
constexpr char watchedFlag[] = "_jianghuGeometryWatched";

// What the bridge decides Component by: the rectangle of the item's interface.
bool hasGeometry(QQuickItem *item)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
    return iface && !iface->rect().isEmpty();
}

bool isButton(const QObject *object)
{
    return object && object->inherits("QQuickAbstractButton");
}

// The item's Accessible attached object, the very one Qt Quick's accessibility reads. Controls
// and the Accessible properties set in QML create it before assistive technology first asks;
// looking it up anew through the QML type system may attach a second one that nobody reads.
QObject *accessibleAttached(QQuickItem *item)
{
    for (QObject *child : item->children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child;
    }
    return nullptr;
}

bool inExclusiveGroup(QQuickItem *control)
{
    if (control->property("autoExclusive").toBool())
        return true;
    const QQmlProperty group(control, QStringLiteral("ButtonGroup.group"), qmlContext(control));
    const QObject *buttonGroup = group.isValid() ? group.read().value<QObject *>() : nullptr;
    return buttonGroup && buttonGroup->property("exclusive").toBool();
}

} // namespace

ControlActivation *ControlActivation::instance()
{
    // Parented to the application, so it lives exactly as long as the event loop it filters.
    static ControlActivation *const activation = [] {
        auto *created = new ControlActivation(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(created);
        QAccessible::installFactory(&ControlActivation::wireOnFirstQuery);
        return created;
    }();
    return activation;
}

void ControlActivation::install()
{
    instance();
}

bool ControlActivation::activate(QQuickItem *control)
{
    if (!isButton(control) || !control->isEnabled() || !control->isVisible())
        return false;
    if (control->property("checkable").toBool()) {
        const bool checked = control->property("checked").toBool();
        if (!checked || !inExclusiveGroup(control)) {
            control->setProperty("checked", !checked);
            QMetaObject::invokeMethod(control, "toggled");
        }
    }
    QMetaObject::invokeMethod(control, "clicked");
    return true;
}

QAccessibleInterface *ControlActivation::wireOnFirstQuery(const QString &, QObject *object)
{
    if (object->isQuickItemType() && !object->property(watchedFlag).toBool()) {
        object->setProperty(watchedFlag, true);
        QMetaObject::invokeMethod(
            instance(),
            [item = QPointer(static_cast<QQuickItem *>(object))] {
                if (item)
                    instance()->watchGeometry(item);
            },
            Qt::QueuedConnection);
    }
    if (PasswordFieldAccessible::masks(object))
        return new PasswordFieldAccessible(static_cast<QQuickItem *>(object));
    // Asked as the object is built, before QML has set its properties: the rest waits for that.
    if (!object->property(wiredFlag).toBool()) {
        object->setProperty(wiredFlag, true);
        if (object->inherits("QQuickTextInput"))
            watchEchoMode(object);
        else if (isButton(object))
            QMetaObject::invokeMethod(
                instance(),
                [button = QPointer(static_cast<QQuickItem *>(object))] { wire(button); },
                Qt::QueuedConnection);
    }
    return nullptr;
}

void ControlActivation::watchEchoMode(QObject *field)
{
    const QMetaObject *type = field->metaObject();
    const int changed = type->indexOfProperty("echoMode");
    if (changed < 0 || !type->property(changed).hasNotifySignal())
        return;
    const QMetaMethod slot =
        staticMetaObject.method(staticMetaObject.indexOfSlot("dropInterface()"));
    connect(field, type->property(changed).notifySignal(), instance(), slot);
}

void ControlActivation::dropInterface()
{
    // The next query builds the interface that fits the new echo mode.
    if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(sender()))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

void ControlActivation::watchGeometry(QQuickItem *item)
{
    for (auto changed : {&QQuickItem::visibleChanged, &QQuickItem::widthChanged,
                         &QQuickItem::heightChanged, &QQuickItem::opacityChanged})
        connect(item, changed, this, &ControlActivation::onGeometryMaybeChanged);
    connect(item, &QObject::destroyed, this, [this, item] { m_withoutGeometry.remove(item); });
    // Built before it was laid out, or under a page that hides it: a reader may have read it so.
    if (!hasGeometry(item))
        m_withoutGeometry.insert(item);
}

void ControlActivation::onGeometryMaybeChanged()
{
    m_changed.append(QPointer(static_cast<QQuickItem *>(sender())));
    // A page shown or hidden changes many items at once: one look after all of them.
    if (!m_sweepQueued) {
        m_sweepQueued = true;
        QMetaObject::invokeMethod(this, &ControlActivation::sweepGeometry, Qt::QueuedConnection);
    }
}

void ControlActivation::sweepGeometry()
{
    m_sweepQueued = false;
    const QList<QPointer<QQuickItem>> changed = std::exchange(m_changed, {});
    QSet<QQuickItem *> done;
    for (const QPointer<QQuickItem> &item : changed) {
        if (!item || done.contains(item))
            continue;
        done.insert(item);
        if (!hasGeometry(item))
            m_withoutGeometry.insert(item);
        else if (m_withoutGeometry.remove(item))
            renewInterface(item);
    }
}

void ControlActivation::renewInterface(QQuickItem *item)
{
    QAccessibleInterface *old = QAccessible::queryAccessibleInterface(item);
    if (!old)
        return;
    // The old node goes from the bus, a new one (with a new path, so nothing cached of the old
    // applies) takes its place.
    QAccessibleEvent gone(item, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&gone);
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    QAccessibleEvent made(item, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&made);
    if (item->hasActiveFocus()) {
        QAccessibleEvent focus(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void ControlActivation::wire(QQuickItem *button)
{
    QObject *accessible = button ? accessibleAttached(button) : nullptr;
    if (!accessible) {
        qCDebug(lcUi) << "no accessible properties on" << button;
        return;
    }
    // A connected signal is what makes the attached object run the action at all (and list
    // it), so toggling is offered only where there is something to toggle.
    connect(accessible, SIGNAL(pressAction()), instance(), SLOT(onAccessibleAction()));
    if (button->property("checkable").toBool() || accessible->property("checkable").toBool())
        connect(accessible, SIGNAL(toggleAction()), instance(), SLOT(onAccessibleAction()));
}

void ControlActivation::onAccessibleAction()
{
    // The attached object sits on its button.
    QObject *accessible = sender();
    activate(qobject_cast<QQuickItem *>(accessible ? accessible->parent() : nullptr));
}

bool ControlActivation::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !isButton(watched))
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        key->modifiers() & ~Qt::KeypadModifier)
        return false;
    auto *button = static_cast<QQuickItem *>(watched);
    if (!button->hasActiveFocus())
        return false;
    // A held key presses once: repeats would flood the server with the same command.
    if (!key->isAutoRepeat())
        activate(button);
    return true;
}
