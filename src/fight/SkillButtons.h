// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ServerMessage.h"

namespace ui {
class Container;
class Template;
} // namespace ui

namespace fight {

// Replaces the buttons of group with one command button per skill of the message's "data", a
// JSON list of objects with "name" and "cmd"; a skill without a name gets no button. The old
// buttons go first, so a malformed list (which throws) leaves none of them behind.
void fillSkillButtons(ui::Container *group, ui::Template *buttonTemplate,
                      const ServerMessage &message);

} // namespace fight
