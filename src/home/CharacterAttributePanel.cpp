#include "home/CharacterAttributePanel.h"

namespace Home {

CharacterAttributePanel::CharacterAttributePanel(ui::Node *page)
    : ui::Component(page)
{}

void CharacterAttributePanel::UpdateLine(const ServerMessage &) {}

} // namespace Home
