// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace core {
struct Seams;
}
namespace ui {
class Node;
}

// Builds the home interface: every page and panel of the main screen with its components.
namespace HomeScene {
ui::Node *build(const core::Seams &seams);
}
