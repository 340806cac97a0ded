// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/NavButton.h"

#include "core/SendToServer.h"

namespace common {

NavButton::NavButton(ui::Button *button)
    : ui::Component(button)
    , text(button->label())
{
    button->setAction([this] { activate(); });
}

ui::Button *NavButton::create(ui::Visibility visibility)
{
    auto *button = new ui::Button(QString(), visibility);
    new NavButton(button);
    return button;
}

void NavButton::setCommand(const QString &value)
{
    // Setting the same command again emits nothing, so bindings are not re-evaluated needlessly.
    if (command == value)
        return;
    command = value;
    emit commandChanged();
}

void NavButton::activate()
{
    // The order matters: a tap without a command returns before accept() and so starts no
    // interval. Until ignoreQuickRepeats() is called, the filter is not consulted.
    if (command.isEmpty() || (m_filtersRepeats && !m_repeats.accept()))
        return;
    sendToServer(node(), command);
}

} // namespace common
