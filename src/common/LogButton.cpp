// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/LogButton.h"

#include "core/SendToServer.h"

namespace common {

LogButton::LogButton(ui::Button *button)
    : ui::Component(button)
    , nameText(button->label())
{
    button->setAction([this] { activate(); });
}

ui::Button *LogButton::create()
{
    auto *button = new ui::Button;
    new LogButton(button);
    return button;
}

void LogButton::activate()
{
    // Only an accepted tap restarts the interval: of taps at 0, 200 and 350 ms, the first and
    // third send, since 350 is measured from 0.
    if (m_repeats.accept())
        sendToServer(node(), command);
}

} // namespace common
