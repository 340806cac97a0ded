#pragma once

namespace ui {
class Node;
}

// The world map.
namespace WorldMapScene {
// Fills the page with its nodes and attaches its components.
void build(ui::Node *page);
} // namespace WorldMapScene
