// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/ShopScene.h"

#include "panels/ShopPanel.h"
#include "panels/ShopRow.h"
#include "ui/Container.h"
#include "ui/Label.h"
#include "ui/Node.h"
#include "ui/Template.h"
#include "ui/Toggle.h"
#include "ui/ToggleGroup.h"

namespace ShopScene {

void build(ui::Node *page)
{
    auto *shop = new panels::ShopPanel(page);
    // Set before the page's started signal, on which ShopPanel wires the toggles under this node.
    shop->tabs = page->addChild(new ui::Node(QStringLiteral("tabs")));
    auto *group = new ui::ToggleGroup(shop->tabs);
    // In the order of the tab commands: events, blacksmith, apothecary, general store.
    const QStringList captions = {QStringLiteral("活动"), QStringLiteral("铁匠铺"),
                                  QStringLiteral("药铺"), QStringLiteral("杂货铺")};
    // A toggle's place here must match ShopPanel's tables: the third caption, 药铺, has index 2 and
    // sends "new_shop type yaopu". Reordering the captions alone would make tabs ask for the wrong
    // shop.
    for (const QString &caption : captions)
        shop->tabs->addChild(new ui::Toggle(caption))->setGroup(group);
    // ShopPanel::showSilver fills and shows this label; clearing the goods leaves it as it is.
    shop->silver = page->addChild(new ui::Label(QString(), ui::Visibility::Hidden));
    shop->rows = page->addChild(new ui::Container(QStringLiteral("goods")));
    shop->rowTemplate = new ui::Template([] { return panels::ShopRow::create(); }, shop);
}

} // namespace ShopScene
