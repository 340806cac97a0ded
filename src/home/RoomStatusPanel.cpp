// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/RoomStatusPanel.h"

#include "core/JsonRead.h"

namespace home {

// Adds the potential to the shared status bars. One message feeds both: updatePools handles the
// bars and returns the status element, from which "pot" is then read for the label.
RoomStatusPanel::RoomStatusPanel(ui::Node *page, const Pools &pools, ui::Label *potential)
    : common::StatusBars(page, pools, fullBarWidth)
    , potential(potential)
{}

void RoomStatusPanel::updateStatus(const ServerMessage &message)
{
    const core::json::JsonElement &status = updatePools(message);
    potential->setText(QStringLiteral("潜能：") +
                       QString::number(core::json::integerOrZero(status, "pot")));
}

} // namespace home
