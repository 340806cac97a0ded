#pragma once

namespace ui {
class Node;
}

// The skill panel.
namespace SkillScene {
// Fills the page with its nodes and attaches its components.
void build(ui::Node *page);
} // namespace SkillScene
