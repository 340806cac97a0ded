// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/CompassCell.h"

namespace world {

CompassCell::CompassCell(ui::Node *cell, ui::Button *button)
    : ui::Component(cell)
    , button(cell->addChild(button))
{}

} // namespace world
