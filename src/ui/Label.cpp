// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Label.h"

namespace ui {

// Holds a node's text and tells views and C++ listeners only when it really changes; copying state
// from another label goes through the same setter.
Label::Label(const QString &text, Visibility visibility)
    : Label(QStringLiteral("label"), text, visibility)
{}

Label::Label(const QString &kind, const QString &text, Visibility visibility)
    : Node(kind, visibility)
    , m_text(text)
{}

void Label::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    notifyDisplay();
    emit textChanged();
}

void Label::copyOwnState(const Node &other)
{
    Node::copyOwnState(other);
    // A source that is not a label still hands over its shown flag, but the text here stays.
    if (auto *label = qobject_cast<const Label *>(&other))
        setText(label->m_text);
}

} // namespace ui
