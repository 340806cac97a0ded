// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/QuickBarLink.h"

#include "home/QuickBar.h"

namespace home {

// Passes the offer to whichever quick bar QuickBar::of finds for the button; a null button or no
// bar gives false.
QuickBarLink::QuickBarLink(QObject *parent)
    : QObject(parent)
{}

bool QuickBarLink::offer(ui::Button *button, QPointF position) const
{
    QuickBar *bar = button ? QuickBar::of(button) : nullptr;
    return bar && bar->offer(button, position);
}

} // namespace home
