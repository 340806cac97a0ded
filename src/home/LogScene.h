// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace core {
struct Seams;
}
namespace ui {
class Node;
}

// The log and chat area with the command line.
namespace LogScene {
// Fills the page with its nodes and attaches its components.
void build(ui::Node *page, const core::Seams &seams);
} // namespace LogScene
