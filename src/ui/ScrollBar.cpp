// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScrollBar.h"

#include <algorithm>
#include <cmath>

namespace ui {

ScrollBar::ScrollBar(double value, Visibility visibility)
    : Node(QStringLiteral("scrollbar"), visibility)
    , m_value(value)
{}

void ScrollBar::setValue(double value)
{
    // NaN (say 0/0 from an empty list) would escape the clamp; read it as the newest end.
    const double clamped = std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0);
    if (clamped == m_value)
        return;
    m_value = clamped;
    notifyDisplay();
    emit valueChanged();
}

void ScrollBar::setHeld(bool held)
{
    if (held == m_held)
        return;
    m_held = held;
    notifyDisplay();
    emit heldChanged();
}

void ScrollBar::copyOwnState(const Node &other)
{
    Node::copyOwnState(other);
    if (auto *bar = qobject_cast<const ScrollBar *>(&other))
        m_value = bar->m_value;
}

} // namespace ui
