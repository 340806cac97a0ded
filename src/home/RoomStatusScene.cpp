// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/RoomStatusScene.h"

#include "home/RoomStatusPanel.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Node.h"

namespace RoomStatusScene {

// Builds the room's status nodes, then attaches the panel to the page itself. The pools and label
// come first because the panel's constructor takes them; the label reads 0 until updateStatus
// runs.
void build(ui::Node *page)
{
    auto *status = page->addChild(new ui::Node(QStringLiteral("roomStatus")));
    const auto pools = common::StatusBars::addPools(status);
    auto *pon = status->addChild(new ui::Label(QStringLiteral("潜能：0")));
    new home::RoomStatusPanel(page, pools, pon);
}

} // namespace RoomStatusScene
