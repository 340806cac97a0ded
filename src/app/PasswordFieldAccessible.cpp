// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PasswordFieldAccessible.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {

// The Accessible attached object of item, if it has one: the same one Qt Quick reads.
QObject *accessibleOf(const QQuickItem *item)
{
    for (QObject *child : item->children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child;
    }
    return nullptr;
}

} // namespace

PasswordFieldAccessible::PasswordFieldAccessible(QQuickItem *field)
    : QAccessibleObject(field)
    , m_field(field)
{}

bool PasswordFieldAccessible::masks(const QObject *object)
{
    // TextInput.Normal is 0; Password, NoEcho and PasswordEchoOnEdit all hide the text.
    return object && object->inherits("QQuickTextInput") &&
           object->property("echoMode").toInt() != 0;
}

QQuickItem *PasswordFieldAccessible::field() const
{
    return m_field.data();
}

QString PasswordFieldAccessible::mask() const
{
    // What the field draws: the mask characters (or nothing for NoEcho), never the text.
    return field() && field()->property("echoMode").toInt() != 0
               ? field()->property("displayText").toString()
               : QString();
}

QWindow *PasswordFieldAccessible::window() const
{
    return field() ? field()->window() : nullptr;
}

QAccessibleInterface *PasswordFieldAccessible::parent() const
{
    // As for any Qt Quick item: the nearest ancestor that is accessible, else the window.
    QQuickItem *item = field();
    QQuickWindow *window = item ? item->window() : nullptr;
    const QQuickItem *content = window ? window->contentItem() : nullptr;
    for (QQuickItem *up = item ? item->parentItem() : nullptr; up; up = up->parentItem()) {
        if (up == content)
            return QAccessible::queryAccessibleInterface(window);
        if (accessibleOf(up))
            return QAccessible::queryAccessibleInterface(up);
    }
    return nullptr;
}

QString PasswordFieldAccessible::text(QAccessible::Text t) const
{
    const QObject *accessible = field() ? accessibleOf(field()) : nullptr;
    switch (t) {
    case QAccessible::Name: {
        // Qt's Accessible attached object reads out no name while the field masks (an implicit
        // name could be the text), so the view gives the field's name a property of its own.
        const QString own = field() ? field()->property("accessibleName").toString() : QString();
        if (!own.isEmpty())
            return own;
        const QString attached = accessible ? accessible->property("name").toString() : QString();
        return !attached.isEmpty()
                   ? attached
                   : (field() ? field()->property("placeholderText").toString() : QString());
    }
    case QAccessible::Description:
        return accessible ? accessible->property("description").toString() : QString();
    case QAccessible::Value:
        return mask();
    default:
        return {};
    }
}

QRect PasswordFieldAccessible::rect() const
{
    QQuickItem *item = field();
    if (!item || !item->window())
        return {};
    const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return QRect(item->window()->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
}

QAccessible::State PasswordFieldAccessible::state() const
{
    QAccessible::State s;
    QQuickItem *item = field();
    if (!item) {
        s.invalid = true;
        return s;
    }
    s.passwordEdit = true;
    s.editable = true;
    s.focusable = true;
    s.focused = item->hasActiveFocus();
    s.disabled = !item->isEnabled();
    s.readOnly = item->property("readOnly").toBool();
    s.invisible = !item->isVisible() || qFuzzyIsNull(item->opacity()) || !item->window() ||
                  !item->window()->isVisible();
    return s;
}

void *PasswordFieldAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleObject::interface_cast(type);
}

void PasswordFieldAccessible::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

int PasswordFieldAccessible::cursorPosition() const
{
    return field() ? field()->property("cursorPosition").toInt() : 0;
}

void PasswordFieldAccessible::setCursorPosition(int position)
{
    if (field())
        field()->setProperty("cursorPosition", position);
}

QString PasswordFieldAccessible::text(int startOffset, int endOffset) const
{
    const QString shown = mask();
    if (endOffset < 0 || endOffset > shown.size())
        endOffset = int(shown.size());
    startOffset = qBound(0, startOffset, endOffset);
    return shown.mid(startOffset, endOffset - startOffset);
}

QString PasswordFieldAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    return {};
}
