/*
 * Supplies the recipe for a battle page: the factory lambda builds the popup, attaches a FightUI
 * and hands it the containers, scroll bar and templates it works with. FightUI uses those pointers
 * without testing them, so each must be set before the page is returned. The lambda captures
 * nothing, so pages share no state through it.
 */
#include "fight/BattlePageScene.h"

#include "common/NavButtonUI.h"
#include "common/PopupPages.h"
#include "fight/FightItem.h"
#include "fight/FightUI.h"
#include "ui/Container.h"
#include "ui/Label.h"
#include "ui/PopupPage.h"
#include "ui/ScrollBar.h"
#include "ui/Template.h"

namespace BattlePageScene {

ui::Template *make(QObject *owner)
{
    return new ui::Template(
        [] {
            ui::PopupPage *page =
                PopupPages::closablePage(QStringLiteral("battle"), QStringLiteral("战斗"));
            ui::Node *content = page->content;
            auto *fight = new Fight::FightUI(page);
            page->component = fight;
            fight->killGroup = content->addChild(new ui::Container(QStringLiteral("killGroup")));
            fight->meGroup = content->addChild(new ui::Container(QStringLiteral("meGroup")));
            fight->logInformationContainer =
                content->addChild(new ui::Container(QStringLiteral("log")));
            fight->logScrollBar = content->addChild(new ui::ScrollBar(0));
            fight->buttonGroup = content->addChild(new ui::Container(QStringLiteral("skills")));
            // Both row templates build the same FightItem and differ only in the kind name;
            // FightUI takes killItem for status 1 and meItem for any other status.
            fight->killItem = new ui::Template(
                [] { return Fight::FightItem::create(QStringLiteral("killItem")); }, fight);
            fight->meItem = new ui::Template(
                [] { return Fight::FightItem::create(QStringLiteral("meItem")); }, fight);
            fight->logInformation = new ui::Template([] { return new ui::Label; }, fight);
            fight->buttonUI = new ui::Template([] { return Home::NavButtonUI::create(); }, fight);
            return page;
        },
        owner);
}

} // namespace BattlePageScene
