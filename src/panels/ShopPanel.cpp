// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/ShopPanel.h"

#include "common/TabStrip.h"
#include "core/JsonRead.h"
#include "core/MalformedMessage.h"
#include "core/SendToServer.h"
#include "home/Home.h"
#include "panels/ShopRow.h"

#include <iterator>
#include <utility>

namespace panels {

namespace {

// The tab commands, by toggle index.
const char *const tabCommands[] = {"new_shop type huodong", "new_shop type tiejianpu",
                                   "new_shop type yaopu", "new_shop type zhahuopu"};

// A price is shown as its text: a string as it is, a number in plain decimal.
QString priceText(const QJsonValue &money)
{
    if (!money.isString() && !money.isDouble())
        throw core::MalformedMessage(QStringLiteral("member \"money\" is not a string or number"));
    return core::json::textOf(money);
}

} // namespace

ShopPanel::ShopPanel(ui::Node *page)
    : ui::Component(page)
{
    connect(page, &ui::Node::started, this, &ShopPanel::attachTabHandlers);
}

void ShopPanel::showGoods(const ServerMessage &jsonData)
{
    clear();
    home::Home *h = home::Home::of(node());
    if (!h)
        return;
    h->bringToFront(h->shopPanel);
    h->homePage->hide();
    showAnsweredTab();

    using namespace core::json;
    const QJsonArray goods = array(jsonData.dataObject(), QStringLiteral("items"));
    for (const QJsonValue &element : goods) {
        const QJsonObject item = asObject(element);
        const QString name = string(item, QStringLiteral("name"));
        const QString cmd = string(item, QStringLiteral("cmd"));
        const QString money = priceText(member(item, QStringLiteral("money")));
        const QString info = string(item, QStringLiteral("info"));
        auto *row = rows->create(rowTemplate)->component<ShopRow>();
        row->nameText->setText(name);
        row->infoText->setText(info);
        row->moneyText->setText(money);
        row->command = cmd;
    }
}

void ShopPanel::clear()
{
    rows->destroyChildren();
}

void ShopPanel::close()
{
    // Called from the view, where nothing may throw.
    home::Home *h = home::Home::of(node());
    if (!h)
        return;
    // Back to the page the shop was opened over: the room view stays in front when it is shown.
    h->returnFrom(h->shopPanel);
}

void ShopPanel::onTabToggled(bool value, int i)
{
    if (!value || i < 0 || i >= int(std::size(tabCommands)))
        return;
    m_askedTab = i;
    sendToServer(node(), QString::fromLatin1(tabCommands[i]));
}

void ShopPanel::showAnsweredTab()
{
    // Goods that no tab asked for (a shopkeeper's command, say) belong to no tab: a tab left on
    // would claim them, and tapping it would send nothing.
    const int asked = std::exchange(m_askedTab, -1);
    for (int i = 0; i < toggles.size(); ++i) {
        if (toggles.at(i) && i != asked)
            toggles.at(i)->setIsOn(false);
    }
}

void ShopPanel::attachTabHandlers()
{
    toggles = TabStrip::wire(tabs, TabStrip::Depth::Children, this,
                             [this](bool value, int i) { onTabToggled(value, i); });
}

} // namespace panels
