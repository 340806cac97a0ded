// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/JsonElement.h"

class ServerMessage;

namespace ui {
class Image;
class Label;
} // namespace ui

// The three resource pools of an "hp" status object, shared by the home page and the room view.
namespace StatusPools {

struct Pool
{
    ui::Image *line;
    ui::Label *text;
};

// The status object inside the message's "data" text.
const core::json::JsonElement &status(const ServerMessage &message);

// Sets each pool's text to "current/max" and its bar to the fill times fullWidth, in the order
// hp, nei, jing. Throws core::MalformedMessage at the first fault; pools set before it stay.
void update(const core::json::JsonElement &status, Pool hp, Pool nei, Pool jing, float fullWidth);

} // namespace StatusPools
