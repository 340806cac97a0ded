// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/NpcButton.h"

#include "core/SendToServer.h"

namespace common {

// The image may be null, as in its default; healthBar is then null too, so check it before use.
NpcButton::NpcButton(ui::Button *button, ui::Image *image)
    : ui::Component(button)
    , text(button->label())
    , healthBar(image)
{
    button->setAction([this] { activate(); });
}

ui::Button *NpcButton::create()
{
    auto *button = new ui::Button;
    auto *bar = button->addChild(new ui::Image(0, ui::Visibility::Hidden));
    new NpcButton(button, bar);
    return button;
}

void NpcButton::activate()
{
    // No filter and no empty check: two quick taps send the command twice.
    sendToServer(node(), command);
}

} // namespace common
