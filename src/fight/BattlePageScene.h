// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QObject;
namespace ui {
class Template;
}

// The battle page template: title (child 0); content (child 1) with the enemy rows, the rows of
// the player's side, the log with its scroll bar and the skill buttons; the close control
// (child 2). Each page carries its own BattlePage with its own row, line and button templates.
namespace BattlePageScene {
ui::Template *make(QObject *owner);
}
