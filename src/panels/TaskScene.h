// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace core {
class Preferences;
}
namespace ui {
class Node;
}

// The task panel.
namespace TaskScene {
// Fills the page with its nodes and attaches its components; the pinned task is kept in
// preferences (may be null).
void build(ui::Node *page, core::Preferences *preferences);
} // namespace TaskScene
