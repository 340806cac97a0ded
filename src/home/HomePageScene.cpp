/*
 * Builds the home page's nodes first, then passes them to the components that work on them: NavUI
 * gets the bar and a button template, CharacterAttributePanel the labels and status pools.
 */
#include "home/HomePageScene.h"

#include "common/NavButtonUI.h"
#include "home/CharacterAttributePanel.h"
#include "home/NavUI.h"
#include "ui/Container.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Node.h"
#include "ui/Template.h"

namespace HomePageScene {

void build(ui::Node *page)
{
    auto *navBar = page->addChild(new ui::Container(QStringLiteral("navigationBar")));
    // A factory rather than a button, so buttons can be created from it later.
    auto *navButton = new ui::Template([] { return Home::NavButtonUI::create(); }, page);
    new Home::NavUI(page, navBar, navButton);

    auto *panel = page->addChild(new ui::Node(QStringLiteral("characterPanel")));
    auto *nickName = panel->addChild(new ui::Label());
    auto *nickTitle = panel->addChild(new ui::Label());
    auto *exp = panel->addChild(new ui::Label());
    const auto pools = Home::StatusBars::addPools(panel);
    new Home::CharacterAttributePanel(page, pools, exp, nickName, nickTitle);
}

} // namespace HomePageScene
