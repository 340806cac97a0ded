// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/HomePageScene.h"

#include "common/NavButton.h"
#include "home/HomeStatusPanel.h"
#include "home/NavigationBar.h"
#include "ui/Container.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Node.h"
#include "ui/Template.h"

namespace HomePageScene {

// Creates the nodes first, since both components take them in their constructors.
void build(ui::Node *page)
{
    auto *navBar = page->addChild(new ui::Container(QStringLiteral("navigationBar")));
    // The template holds a function that creates a navigation button, not a finished button.
    auto *navButton = new ui::Template([] { return common::NavButton::create(); }, page);
    new home::NavigationBar(page, navBar, navButton);

    auto *panel = page->addChild(new ui::Node(QStringLiteral("characterPanel")));
    auto *nickName = panel->addChild(new ui::Label());
    auto *nickTitle = panel->addChild(new ui::Label());
    auto *exp = panel->addChild(new ui::Label());
    const auto pools = common::StatusBars::addPools(panel);
    // The three labels share one type, so a swapped order would still compile; exp is passed as
    // statusText, which shows the server's "text".
    new home::HomeStatusPanel(page, pools, exp, nickName, nickTitle);
}

} // namespace HomePageScene
