// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {
class Node;
}

// The room view's movement and combat-skill button panels.
namespace BattleButtonScene {
// Fills the page with its nodes and attaches its components.
void build(ui::Node *page);
} // namespace BattleButtonScene
