#include "home/HomePageScene.h"

#include "home/CharacterAttributePanel.h"
#include "home/NavButtonUI.h"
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
    auto *navButton = new ui::Template([] { return Home::NavButtonUI::create(); }, page);
    new Home::NavUI(page, navBar, navButton);

    auto *panel = page->addChild(new ui::Node(QStringLiteral("characterPanel")));
    auto *nickName = panel->addChild(new ui::Label());
    auto *nickTitle = panel->addChild(new ui::Label());
    auto *exp = panel->addChild(new ui::Label());
    auto *hpLine = panel->addChild(new ui::Image());
    auto *hpText = panel->addChild(new ui::Label(QStringLiteral("0/0")));
    auto *neiLine = panel->addChild(new ui::Image());
    auto *neiText = panel->addChild(new ui::Label(QStringLiteral("0/0")));
    auto *jingLine = panel->addChild(new ui::Image());
    auto *jingText = panel->addChild(new ui::Label(QStringLiteral("0/0")));
    new Home::CharacterAttributePanel(page, hpLine, hpText, neiLine, neiText, jingLine, jingText,
                                      exp, nickName, nickTitle);
}

} // namespace HomePageScene
