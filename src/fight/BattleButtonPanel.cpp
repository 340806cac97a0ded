/*
 * Swaps the room's movement and skill panels by visibility alone and refills the skill buttons
 * from a message; the scene sets the four pointers before any call, as none is tested here.
 */
#include "fight/BattleButtonPanel.h"

#include "fight/SkillButtons.h"

namespace Fight {

BattleButtonPanel::BattleButtonPanel(ui::Node *page)
    : ui::Component(page)
{}

void BattleButtonPanel::AddButton(const ServerMessage &message)
{
    fillSkillButtons(buttonGroup, buttonUI, message);
}

void BattleButtonPanel::SwitchToSkillPanel()
{
    buttonPanel->show();
    mobileButtonPanel->hide();
}

void BattleButtonPanel::SwitchToMobilePage()
{
    buttonPanel->hide();
    mobileButtonPanel->show();
}

void BattleButtonPanel::SwitchPanel()
{
    buttonPanel->setShown(!buttonPanel->shown());
    mobileButtonPanel->setShown(!mobileButtonPanel->shown());
}

} // namespace Fight
