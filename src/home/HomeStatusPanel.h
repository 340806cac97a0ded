// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/StatusBars.h"
#include "core/ServerMessage.h"

namespace home {

// The home page's status: the three resource bars, the character's name and title, and a line
// of text from the server.
class HomeStatusPanel : public common::StatusBars
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Label *statusText MEMBER statusText CONSTANT FINAL)
    Q_PROPERTY(ui::Label *nickName MEMBER nickName CONSTANT FINAL)
    Q_PROPERTY(ui::Label *nickTitle MEMBER nickTitle CONSTANT FINAL)

public:
    static constexpr float fullBarWidth = 280;

    HomeStatusPanel(ui::Node *page, const Pools &pools, ui::Label *statusText, ui::Label *nickName,
                    ui::Label *nickTitle);

    ui::Label *statusText = nullptr;
    ui::Label *nickName = nullptr;
    ui::Label *nickTitle = nullptr;

    void updateStatus(const ServerMessage &message);
};

} // namespace home
