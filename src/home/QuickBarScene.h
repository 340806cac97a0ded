// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace core {
struct Seams;
}
namespace ui {
class Node;
}

namespace QuickBarScene {

// Adds the quick bar to the log page: its buttons, its dialog and the strip of a running list.
void build(ui::Node *page, const core::Seams &seams);

} // namespace QuickBarScene
