// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {
class Node;
}

// The skill panel.
namespace SkillScene {
// Fills the page with its nodes and attaches its components.
void build(ui::Node *page);
} // namespace SkillScene
