// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AssistiveTech.h"

// Mirrors Qt's accessibility state in m_active and derives naming() from it and m_alwaysNaming.
// Both setters compare naming() before and after the change, so namingChanged fires only when the
// derived value flips.
AssistiveTech::AssistiveTech(QObject *parent)
    : QObject(parent)
    , m_active(QAccessible::isActive())
{
    QAccessible::installActivationObserver(this);
}

AssistiveTech::~AssistiveTech()
{
    // Qt holds a plain pointer to the observer, which must not outlive this object.
    QAccessible::removeActivationObserver(this);
}

void AssistiveTech::accessibilityActiveChanged(bool active)
{
    if (m_active == active)
        return;
    const bool wasNaming = naming();
    m_active = active;
    emit activeChanged();
    if (naming() != wasNaming)
        emit namingChanged();
}

void AssistiveTech::setAlwaysNaming(bool always)
{
    if (m_alwaysNaming == always)
        return;
    const bool wasNaming = naming();
    m_alwaysNaming = always;
    if (naming() != wasNaming)
        emit namingChanged();
}
