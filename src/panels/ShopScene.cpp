/*
 * Builds the shop page with its grouped tabs, goods container and row template, and hands them to
 * ShopUI, which wires the tabs once the page has started.
 */
#include "panels/ShopScene.h"

#include "panels/ShopItemUI.h"
#include "panels/ShopUI.h"
#include "ui/Container.h"
#include "ui/Node.h"
#include "ui/Template.h"
#include "ui/Toggle.h"
#include "ui/ToggleGroup.h"

namespace ShopScene {

void build(ui::Node *page)
{
    auto *shop = new Shop::ShopUI(page);
    shop->tooglesGroup = page->addChild(new ui::Node(QStringLiteral("tabs")));
    auto *group = new ui::ToggleGroup(shop->tooglesGroup);
    // In the order of the tab commands: events, blacksmith, apothecary, general store.
    const QStringList captions = {QStringLiteral("活动"), QStringLiteral("铁匠铺"),
                                  QStringLiteral("药铺"), QStringLiteral("杂货铺")};
    // Position alone ties a tab to its command: the second toggle has index 1 and sends
    // tabCommands[1], so both lists must change together.
    for (const QString &caption : captions)
        shop->tooglesGroup->addChild(new ui::Toggle(caption))->setGroup(group);
    shop->_itemCont = page->addChild(new ui::Container(QStringLiteral("goods")));
    shop->_itemUI = new ui::Template([] { return Shop::ShopItemUI::create(); }, shop);
}

} // namespace ShopScene
