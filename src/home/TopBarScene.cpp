// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/TopBarScene.h"

#include "home/BackAction.h"
#include "ui/Button.h"
#include "ui/Node.h"

namespace TopBarScene {

// Attaches a BackAction to the page and gives it the hidden worldButtons node. The action is
// created first because it stores that node and the switch button's tap calls it.
void build(ui::Node *page)
{
    auto *ding = new home::BackAction(page);
    ding->worldButtons =
        page->addChild(new ui::Node(QStringLiteral("worldButtons"), ui::Visibility::Hidden));
    auto *switchPanel = ding->worldButtons->addChild(new ui::Button(QStringLiteral("切换")));
    switchPanel->setAction([ding] { ding->switchPanel(); });
}

} // namespace TopBarScene
