// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Dropdown.h"

namespace ui {

// Keeps the options and the current index as node state. Both setters return early on an equal
// value; otherwise they store it, notify the views through notifyDisplay() and then emit their own
// signal. Copying goes through the same setters, so only real differences are announced.
Dropdown::Dropdown(const QStringList &options, int currentIndex, Visibility visibility)
    : Dropdown(QStringLiteral("dropdown"), options, currentIndex, visibility)
{}

Dropdown::Dropdown(const QString &kind, const QStringList &options, int currentIndex,
                   Visibility visibility)
    : Node(kind, visibility)
    , m_options(options)
    , m_currentIndex(currentIndex)
{}

void Dropdown::setOptions(const QStringList &options)
{
    if (m_options == options)
        return;
    m_options = options;
    notifyDisplay();
    emit optionsChanged();
}

void Dropdown::setCurrentIndex(int index)
{
    if (m_currentIndex == index)
        return;
    m_currentIndex = index;
    notifyDisplay();
    emit currentIndexChanged();
}

void Dropdown::copyOwnState(const Node &other)
{
    Node::copyOwnState(other);
    // A source that is not a Dropdown passes on only its Node state.
    if (auto *dropdown = qobject_cast<const Dropdown *>(&other)) {
        setOptions(dropdown->m_options);
        setCurrentIndex(dropdown->m_currentIndex);
    }
}

} // namespace ui
