// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/HomeStatusPanel.h"

#include "core/JsonRead.h"

namespace home {

// Passes fullBarWidth, 280, to the base class together with the pools.
HomeStatusPanel::HomeStatusPanel(ui::Node *page, const Pools &pools, ui::Label *statusText,
                                 ui::Label *nickName, ui::Label *nickTitle)
    : common::StatusBars(page, pools, fullBarWidth)
    , statusText(statusText)
    , nickName(nickName)
    , nickTitle(nickTitle)
{}

void HomeStatusPanel::updateStatus(const ServerMessage &message)
{
    // Comes first because it updates the bars and also returns the status object that the three
    // texts below are read from.
    const core::json::JsonElement &status = updatePools(message);
    statusText->setText(core::json::string(status, "text"));
    // The brackets are added here, so an empty title still shows an empty pair.
    nickTitle->setText(QStringLiteral("【") + core::json::string(status, "title") +
                       QStringLiteral("】"));
    nickName->setText(core::json::string(status, "name"));
}

} // namespace home
