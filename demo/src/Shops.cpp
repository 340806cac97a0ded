// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shops.h"

#include "Game.h"
#include "Messages.h"
#include "Panels.h"
#include "Progress.h"
#include "Session.h"

#include <QJsonArray>
#include <QJsonObject>

namespace demo {

namespace {

// Shows the goods of a shop and sells them for the player's silver. Both list and open send the
// page built by listing, whose rows carry the buy command that leads back to buy. Gifts can be
// taken once per character: buy leaves a claimed mark in the character's progress, and listing
// reads the same mark to label the row.
QString claimed(const QString &goods)
{
    return QStringLiteral("claimed/") + goods;
}

} // namespace

// Builds the page message without sending it. Prices and the purse go out as text, because a price
// of 0 is shown as a word instead of a number.
QString Shops::listing(Game &game, const Session &p, const QString &shop)
{
    QJsonArray items;
    for (const World::Goods *g : game.world().goodsOf(shop)) {
        // Only gifts are marked as taken; other goods can be bought again and again. A claimed
        // gift keeps its row and its command, and buy does the refusing.
        const bool gone =
            g->kind == QLatin1String("gift") && Progress::has(p.character, claimed(g->id));
        items.append(QJsonObject{
            {QLatin1String("name"), gone ? g->name + QStringLiteral("（已领取）") : g->name},
            {QLatin1String("cmd"), QStringLiteral("buy ") + g->id},
            {QLatin1String("money"),
             g->price == 0 ? QStringLiteral("免费") : QString::number(g->price)},
            {QLatin1String("info"), g->info}});
    }
    // The shop and the player's silver too, so the page can light its tab and show the purse.
    return Messages::json(
        QStringLiteral("new_shop"),
        QJsonObject{{QLatin1String("items"), items},
                    {QLatin1String("shop"), shop},
                    {QLatin1String("money"), QString::number(p.character.money)}});
}

// Checks only that the shop id is known, not where the player stands, unlike open, which needs a
// keeper in the room.
void Shops::list(Game &game, Session &p, const QString &shop)
{
    if (!World::shopIds().contains(shop)) {
        p.send(Messages::text(QStringLiteral("没有这家店。")));
        return;
    }
    p.send(listing(game, p, shop));
}

void Shops::open(Game &game, Session &p, const QString &shop)
{
    for (const World::Npc *npc : game.world().npcsIn(p.room)) {
        // Characters who keep no shop have an empty shop id, so without the first test an empty
        // request would match one of them.
        if (!shop.isEmpty() && npc->shop == shop) {
            // The shop opens over the room: the player stays where they stand.
            p.send(Messages::text(QStringLiteral("%1招呼道：“客官随便看看。”").arg(npc->name)));
            p.send(listing(game, p, shop));
            return;
        }
    }
    p.send(Messages::text(QStringLiteral("这里没有人做这门生意。")));
}

void Shops::buy(Game &game, Session &p, const QString &id)
{
    const World::Goods *g = game.world().goods(id);
    // Goods that belong to no shop exist in the world data but aren't for sale, so they get the
    // same answer as an unknown id.
    if (!g || g->shop.isEmpty()) {
        p.send(Messages::text(QStringLiteral("没有这样货物。")));
        return;
    }
    Character &c = p.character;
    if (g->kind == QLatin1String("gift")) {
        if (Progress::has(c, claimed(g->id))) {
            p.send(Messages::text(QStringLiteral("%1每人只能领一次。").arg(g->name)));
            return;
        }
    }
    // A price of 0 passes even with an empty purse, so free goods need no branch of their own.
    if (c.money < g->price) {
        p.send(Messages::text(QStringLiteral("%1要%2两银子，你身上只有%3两。")
                                  .arg(g->name)
                                  .arg(g->price)
                                  .arg(c.money)));
        return;
    }
    c.money -= g->price;
    Progress::give(c, g->id);
    // Set before the save, so that the gift and its claimed mark are stored together and the gift
    // can't be fetched again after a reload.
    if (g->kind == QLatin1String("gift"))
        Progress::set(c, claimed(g->id));
    game.save(&p);
    p.send(Messages::text(g->price == 0
                              ? QStringLiteral("你领到了一份%1，放进了背包。").arg(g->name)
                              : QStringLiteral("你花了%1两银子，买下了%2，放进了背包。还剩%3两。")
                                    .arg(g->price)
                                    .arg(g->name)
                                    .arg(c.money)));
    p.send(Panels::bag(game.world(), p));
    // Only a gift changes its row when taken, so only then is the page sent again.
    if (g->kind == QLatin1String("gift"))
        p.send(listing(game, p, g->shop));
}

} // namespace demo
