// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/StatusBars.h"
#include "core/ServerMessage.h"

namespace home {

// The room view's status: the three resource bars and the potential.
class RoomStatusPanel : public common::StatusBars
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Label *potential MEMBER potential CONSTANT FINAL)

public:
    static constexpr float fullBarWidth = 360;

    RoomStatusPanel(ui::Node *page, const Pools &pools, ui::Label *potential);

    ui::Label *potential = nullptr;

    void updateStatus(const ServerMessage &message);
};

} // namespace home
