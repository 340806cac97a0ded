#pragma once

namespace ui {
class Node;
}

// The list of sects.
namespace SectListScene {
// Fills the page with its nodes and attaches its components.
void build(ui::Node *page);
} // namespace SectListScene
