// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/ShopPanel.h"

#include "common/TabStrip.h"
#include "core/JsonRead.h"
#include "core/MalformedMessage.h"
#include "core/SendToServer.h"
#include "home/Home.h"
#include "panels/ShopRow.h"
#include "ui/Label.h"

#include <QScopedValueRollback>

#include <iterator>
#include <utility>

namespace panels {

namespace {

// The tab commands, by toggle index.
const char *const tabCommands[] = {"new_shop type huodong", "new_shop type tiejianpu",
                                   "new_shop type yaopu", "new_shop type zhahuopu"};

// The shop each tab shows, by toggle index: the last word of its command.
const char *const tabShops[] = {"huodong", "tiejianpu", "yaopu", "zhahuopu"};

// An amount given as a string or a number; empty for anything else.
QString amountText(const QJsonValue &value)
{
    return value.isString() || value.isDouble() ? core::json::textOf(value) : QString();
}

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

    using namespace core::json;
    const QJsonObject payload = jsonData.dataObject();
    // Optional: the shop the goods are from and the player's silver.
    int named = -1;
    const QJsonValue shopName = payload.value(QStringLiteral("shop"));
    for (int i = 0; i < int(std::size(tabShops)); ++i) {
        if (shopName.isString() && shopName.toString() == QLatin1String(tabShops[i]))
            named = i;
    }
    showAnsweredTab(named);
    if (const QString amount = amountText(payload.value(QStringLiteral("money")));
        !amount.isEmpty())
        showSilver(amount);

    const QJsonArray goods = array(payload, QStringLiteral("items"));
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

void ShopPanel::noteBag(const ServerMessage &jsonData)
{
    const core::json::JsonElement bag = core::json::asObject(jsonData.data());
    if (const QString amount = amountText(bag.value("money").toJsonValue()); !amount.isEmpty())
        showSilver(amount);
}

void ShopPanel::noteScore(const ServerMessage &jsonData)
{
    const QJsonArray items = jsonData.dataObject().value(QStringLiteral("items")).toArray();
    for (const QJsonValue &item : items) {
        if (item.toObject().value(QStringLiteral("name")).toString() != QStringLiteral("银两"))
            continue;
        if (const QString amount = amountText(item.toObject().value(QStringLiteral("value")));
            !amount.isEmpty())
            showSilver(amount);
        return;
    }
}

void ShopPanel::showSilver(const QString &amount)
{
    silver->setText(QStringLiteral("银两：") + amount);
    silver->show();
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
    if (!value || m_lighting || i < 0 || i >= int(std::size(tabCommands)))
        return;
    m_askedTab = i;
    sendToServer(node(), QString::fromLatin1(tabCommands[i]));
}

void ShopPanel::showAnsweredTab(int named)
{
    // Goods that no tab asked for and whose shop the answer does not name belong to no tab: a
    // tab left on would claim them, and tapping it would send nothing.
    const int asked = std::exchange(m_askedTab, -1);
    const int lit = named >= 0 ? named : asked;
    for (int i = 0; i < toggles.size(); ++i) {
        if (toggles.at(i) && i != lit)
            toggles.at(i)->setIsOn(false);
    }
    if (lit >= 0 && lit < toggles.size() && toggles.at(lit)) {
        const QScopedValueRollback lighting(m_lighting, true);
        toggles.at(lit)->setIsOn(true);
    }
}

void ShopPanel::attachTabHandlers()
{
    toggles = TabStrip::wire(tabs, TabStrip::Depth::Children, this,
                             [this](bool value, int i) { onTabToggled(value, i); });
}

} // namespace panels
