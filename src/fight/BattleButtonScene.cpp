// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fight/BattleButtonScene.h"

#include "common/NavButton.h"
#include "fight/BattleButtonPanel.h"
#include "ui/Container.h"
#include "ui/Node.h"
#include "ui/Template.h"

namespace BattleButtonScene {

void build(ui::Node *page)
{
    auto *panel = new fight::BattleButtonPanel(page);
    // The room's movement panel; a page without one gets an empty one, so switching still works.
    panel->movementPanel = page->findByKind(QStringLiteral("movementPanel"));
    if (!panel->movementPanel)
        panel->movementPanel = page->addChild(new ui::Node(QStringLiteral("movementPanel")));
    // Movement shows until the first fight starts.
    panel->skillPanel =
        page->addChild(new ui::Node(QStringLiteral("skillPanel"), ui::Visibility::Hidden));
    panel->buttonGroup = panel->skillPanel->addChild(new ui::Container);
    panel->buttonTemplate = new ui::Template([] { return common::NavButton::create(); }, panel);
}

} // namespace BattleButtonScene
