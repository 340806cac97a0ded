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

// The settings page template: title (child 0); content (child 1) with the combat layout button
// (its label first) and the script store, forum and real-name buttons; the close control
// (child 2). Each page carries its own SettingsPanel.
namespace SettingsScene {
ui::Template *make(const core::Seams &seams, QObject *owner);
}
