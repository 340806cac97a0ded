// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ToggleGroup.h"

#include "ui/Toggle.h"

namespace ui {

// Keeps guarded pointers, so a toggle destroyed elsewhere reads as null and both queries pass over
// it; nothing has to prune the list first.
ToggleGroup::ToggleGroup(QObject *parent)
    : QObject(parent)
{}

QList<Toggle *> ToggleGroup::toggles() const
{
    QList<Toggle *> result;
    for (const QPointer<Toggle> &t : m_toggles) {
        if (t)
            result.append(t);
    }
    return result;
}

Toggle *ToggleGroup::current() const
{
    // If several are on, the one that joined first is returned.
    for (const QPointer<Toggle> &t : m_toggles) {
        if (t && t->isOn())
            return t;
    }
    return nullptr;
}

void ToggleGroup::add(Toggle *toggle)
{
    // Joining twice keeps the first position.
    if (!m_toggles.contains(toggle))
        m_toggles.append(toggle);
}

void ToggleGroup::remove(Toggle *toggle)
{
    m_toggles.removeAll(toggle);
}

} // namespace ui
