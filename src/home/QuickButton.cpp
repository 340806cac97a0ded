// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/QuickButton.h"

#include "home/QuickBar.h"

namespace home {

// Ties a command list to a ui::Button and passes a tap to the quick bar. The bar is looked up at
// each tap, so the button can be created before it joins a scene; without a bar the tap does
// nothing.
QuickButton::QuickButton(ui::Button *button)
    : ui::Component(button)
{
    button->setAction([this] {
        if (QuickBar *bar = QuickBar::of(node()))
            bar->runButton(this->button());
    });
}

ui::Button *QuickButton::create()
{
    auto *button = new ui::Button;
    new QuickButton(button);
    return button;
}

void QuickButton::set(const QString &label, const QString &commands)
{
    button()->label()->setText(label);
    // Setting the same commands again emits nothing.
    if (m_commands != commands) {
        m_commands = commands;
        emit commandsChanged();
    }
}

} // namespace home
