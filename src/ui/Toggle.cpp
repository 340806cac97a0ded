// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Toggle.h"

#include "ui/InputGuard.h"
#include "ui/Label.h"
#include "ui/ToggleGroup.h"

namespace ui {

// Runs an on/off control: tap() decides whether to flip, setIsOn() first switches off the other
// toggles of the group, and applyState() stores the new state and signals it. Membership is
// recorded both here and in the group, so setGroup() and the destructor also update the group.
Toggle::Toggle(const QString &caption, ToggleState state, Visibility visibility)
    : Node(QStringLiteral("toggle"), visibility)
    , m_label(addChild(new Label(caption)))
    , m_isOn(state == ToggleState::On)
{}

Toggle::~Toggle()
{
    if (m_group)
        m_group->remove(this);
}

void Toggle::setGroup(ToggleGroup *group)
{
    if (m_group == group)
        return;
    if (m_group)
        m_group->remove(this);
    m_group = group;
    if (m_group)
        m_group->add(this);
}

void Toggle::setIsOn(bool on)
{
    if (on == m_isOn)
        return;
    guardInput("toggle", [this, on] {
        // Change handlers may destroy toggles; guard every step.
        QPointer<Toggle> self(this);
        if (on && m_group) {
            const QList<Toggle *> toggles = m_group->toggles();
            // The loop walks a copy with guarded pointers, because a handler run by applyState()
            // may destroy toggles or change the group meanwhile.
            const QList<QPointer<Toggle>> others(toggles.cbegin(), toggles.cend());
            for (const QPointer<Toggle> &other : others) {
                if (other && other != this && other->isOn())
                    other->applyState(false);
            }
        }
        if (self)
            applyState(on);
    });
}

void Toggle::tap()
{
    if (m_group && m_isOn)
        return;
    setIsOn(!m_isOn);
}

void Toggle::applyState(bool on)
{
    // A handler that ran while the others were switched off may already have brought this toggle
    // to the wanted state.
    if (on == m_isOn)
        return;
    m_isOn = on;
    notifyDisplay();
    emit isOnChanged();
    emit toggled(on);
}

void Toggle::copyOwnState(const Node &other)
{
    Node::copyOwnState(other);
    if (auto *toggle = qobject_cast<const Toggle *>(&other))
        m_isOn = toggle->m_isOn;
}

} // namespace ui
