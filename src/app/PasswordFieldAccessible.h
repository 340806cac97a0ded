// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleObject>
#include <QPointer>

class QQuickItem;

// What assistive technology reads of a masked text field: its name, and the mask as drawn (one
// mask character per character typed), never the text itself. Qt Quick's own interface for
// TextInput hands the plain text out through Value and the Text interface even with a password
// echo mode, and reads out no Accessible.name for it: the name comes from the field's own
// `accessibleName` property (else its placeholder text).
class PasswordFieldAccessible : public QAccessibleObject, public QAccessibleTextInterface
{
public:
    explicit PasswordFieldAccessible(QQuickItem *field);

    // Whether object is a text input that masks what is typed.
    static bool masks(const QObject *object);

    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::EditableText; }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // The Text interface, over the mask.
    void selection(int, int *startOffset, int *endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override { return int(mask().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override;

private:
    QQuickItem *field() const;
    QString mask() const;

    QPointer<QQuickItem> m_field;
};
