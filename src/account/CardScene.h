// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QObject;
namespace core {
struct Seams;
}
namespace ui {
class Template;
}

// The real-name page template: title (child 0); content (child 1) with an explanation, the name
// field, the ID-card field and the confirm button; the close control (child 2). Each page carries
// its own RealNameCheck.
namespace CardScene {
ui::Template *make(const core::Seams &seams, QObject *owner);
}
