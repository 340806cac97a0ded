#include "fight/BattleButtonPanel.h"

namespace Fight {

BattleButtonPanel::BattleButtonPanel(ui::Node *page)
    : ui::Component(page)
{}

void BattleButtonPanel::AddButton(const ServerMessage &) {}

void BattleButtonPanel::SwitchToSkillPanel() {}

void BattleButtonPanel::SwitchToMobilePage() {}

void BattleButtonPanel::SwitchPanel() {}

} // namespace Fight
