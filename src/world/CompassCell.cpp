#include "world/CompassCell.h"

namespace world {

CompassCell::CompassCell(ui::Node *cell, ui::Button *button)
    : ui::Component(cell)
    , button(cell->addChild(button))
{}

} // namespace world
