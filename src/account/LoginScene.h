// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace core {
struct Seams;
}
namespace ui {
class Node;
}

// Builds the login interface: the user name and password fields and the login button, with the
// Login component on the interface node. Shown at start.
namespace LoginScene {
ui::Node *build(const core::Seams &seams);
}
