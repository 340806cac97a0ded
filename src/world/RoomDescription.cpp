// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/RoomDescription.h"

namespace world {

RoomDescription::RoomDescription(ui::Node *roomView)
    : ui::Component(roomView)
{}

} // namespace world
