// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {
class Node;
}

// The top bar: the back action, the panel switch, the settings opener and the world buttons.
namespace TopBarScene {
// Fills the page with its nodes and attaches its components.
void build(ui::Node *page);
} // namespace TopBarScene
