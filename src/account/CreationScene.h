// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace core {
struct Seams;
}
namespace ui {
class Node;
}

// Builds the character-creation interface (hidden at start): the name field, the sex,
// temperament, mode and preset toggles, the newcomer and veterans' panels with the four
// attribute sliders, and the create button, with the CharacterCreation component on the interface
// node.
namespace CreationScene {

// The option range of the attribute sliders; the server checks the values.
constexpr int SliderMin = 10;
constexpr int SliderMax = 30;
constexpr int SliderDefault = 20;

ui::Node *build(const core::Seams &seams);

} // namespace CreationScene
