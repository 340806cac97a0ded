// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fight/BattleButtonPanel.h"

#include "fight/SkillButtons.h"

namespace fight {

BattleButtonPanel::BattleButtonPanel(ui::Node *page)
    : ui::Component(page)
{}

// The group and template used here are null until BattleButtonScene::build sets them. BattlePage
// fills its buttons through the same helper.
void BattleButtonPanel::showSkills(const ServerMessage &message)
{
    fillSkillButtons(buttonGroup, buttonTemplate, message);
}

// Sets both panels outright, so repeating it, or calling it after togglePanels, gives the same
// result.
void BattleButtonPanel::showSkillPanel()
{
    skillPanel->show();
    movementPanel->hide();
}

void BattleButtonPanel::showMovementPanel()
{
    skillPanel->hide();
    movementPanel->show();
}

void BattleButtonPanel::togglePanels()
{
    skillPanel->setShown(!skillPanel->shown());
    movementPanel->setShown(!movementPanel->shown());
}

} // namespace fight
