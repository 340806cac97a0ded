// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Inventory.h"

#include "Game.h"
#include "Messages.h"
#include "Panels.h"
#include "Progress.h"
#include "Session.h"

namespace demo {

namespace {

// Carries out what a player does with goods, changing the character through Progress and the pools
// on the session. Each action first tests that it is possible and otherwise sends one explanatory
// line and changes nothing. A successful change is saved before the messages and fresh panels go
// out, so the client is told of it only after the save call. An item's kind decides how it
// behaves: it selects the button offered, the effect of use and, for weapons and armor, the slot
// it occupies.
bool wearable(const World::Goods &g)
{
    return g.kind == QLatin1String("weapon") || g.kind == QLatin1String("armor");
}

// Wearing or removing something moves it between bag and slot, so both panels change together.
void refresh(Game &game, Session &p)
{
    p.send(Panels::bag(game.world(), p));
    p.send(Panels::equipment(game.world(), p));
}

} // namespace

void Inventory::show(Game &game, Session &p, const QString &id)
{
    const World::Goods *g = game.world().goods(id);
    if (!g || Progress::carried(p.character, id) <= 0) {
        p.send(Messages::text(QStringLiteral("你身上没有这样东西。")));
        return;
    }
    p.send(Messages::text(QStringLiteral("【%1】×%2\n%3")
                              .arg(g->name)
                              .arg(Progress::carried(p.character, id))
                              .arg(g->info)));
    // Equip and use buttons carry the command text with the goods id. Goods of another kind get
    // only the description.
    if (wearable(*g))
        p.send(Messages::infoButton(
            Messages::buttons({{QStringLiteral("装备"), QStringLiteral("equip ") + id}})));
    else if (g->kind == QLatin1String("medicine"))
        p.send(Messages::infoButton(
            Messages::buttons({{QStringLiteral("使用"), QStringLiteral("use ") + id}})));
    else if (g->kind == QLatin1String("gift"))
        p.send(Messages::infoButton(
            Messages::buttons({{QStringLiteral("打开"), QStringLiteral("use ") + id}})));
}

void Inventory::use(Game &game, Session &p, const QString &id)
{
    const World::Goods *g = game.world().goods(id);
    if (!g || Progress::carried(p.character, id) <= 0) {
        p.send(Messages::text(QStringLiteral("你身上没有这样东西。")));
        return;
    }
    Character &c = p.character;
    if (g->kind == QLatin1String("medicine")) {
        Progress::take(c, id);
        // Recovery stops at the maximum: with 90 of 100 left, a medicine worth 50 brings the pool
        // to 100, and the surplus is lost. The medicine is used up even when both pools are
        // already full.
        p.hp = qMin(c.maxHp(), p.hp + g->hp);
        p.nei = qMin(c.maxNei(), p.nei + g->nei);
        game.save(&p);
        p.send(Messages::text(QStringLiteral("你用了一份%1，觉得好多了。").arg(g->name)));
        p.send(Panels::hp(p));
    } else if (g->kind == QLatin1String("gift")) {
        Progress::take(c, id);
        c.money += g->money;
        // Collects the parts of the closing message, so a gift of 50 silver and two of one item is
        // listed as two entries joined by "、". Silver is left out when there is none.
        QStringList got;
        if (g->money > 0)
            got << QStringLiteral("%1两银子").arg(g->money);
        for (auto it = g->contains.begin(); it != g->contains.end(); ++it) {
            Progress::give(c, it.key(), it.value());
            got << QStringLiteral("%1份%2").arg(it.value()).arg(game.world().goods(it.key())->name);
        }
        game.save(&p);
        p.send(Messages::text(
            QStringLiteral("你打开%1，得到了%2。").arg(g->name, got.join(QStringLiteral("、")))));
    } else if (wearable(*g)) {
        // equip does its own saving and sends the bag itself, so returning here avoids a second
        // bag panel.
        equip(game, p, id);
        return;
    } else {
        p.send(Messages::text(QStringLiteral("%1不能这么用。").arg(g->name)));
        return;
    }
    p.send(Panels::bag(game.world(), p));
}

void Inventory::equip(Game &game, Session &p, const QString &id)
{
    const World::Goods *g = game.world().goods(id);
    // take stands last because it removes the item as it tests for it: unknown or unwearable goods
    // are rejected before anything leaves the bag.
    if (!g || !wearable(*g) || !Progress::take(p.character, id)) {
        p.send(Messages::text(QStringLiteral("你身上没有能装备的这样东西。")));
        return;
    }
    // The old item must be read before the slot is overwritten, or it would be lost. Equipping a
    // second copy of what is already worn takes one from the bag and puts one back, leaving the
    // count unchanged.
    const QString old = Progress::equipped(p.character, g->kind);
    if (!old.isEmpty())
        Progress::give(p.character, old);
    Progress::equip(p.character, g->kind, id);
    game.save(&p);
    p.send(Messages::text(g->kind == QLatin1String("weapon")
                              ? QStringLiteral("你握住了%1。").arg(g->name)
                              : QStringLiteral("你穿上了%1。").arg(g->name)));
    refresh(game, p);
}

void Inventory::unequip(Game &game, Session &p, const QString &slot)
{
    // The slot arrives as text, so anything but the two slot names is turned away before it
    // reaches Progress.
    if (slot != QLatin1String("weapon") && slot != QLatin1String("armor")) {
        p.send(Messages::text(QStringLiteral("没有这个位置。")));
        return;
    }
    const World::Goods *g = game.world().goods(Progress::equipped(p.character, slot));
    if (!g) {
        p.send(Messages::text(slot == QLatin1String("weapon")
                                  ? QStringLiteral("你手上没有兵器。南大街的铁匠铺有卖。")
                                  : QStringLiteral("你身上没穿护甲。")));
        return;
    }
    // An empty id clears the slot. Clearing and returning to the bag both precede the save, so the
    // item is not stored in both places or in neither.
    Progress::equip(p.character, slot, {});
    Progress::give(p.character, g->id);
    game.save(&p);
    p.send(Messages::text(QStringLiteral("你卸下了%1，收进了背包。").arg(g->name)));
    refresh(game, p);
}

void Inventory::take(Game &game, Session &p, const QString &itemId)
{
    for (const World::Item *item : game.world().itemsIn(p.room)) {
        if (item->id != itemId || item->take.isEmpty())
            continue;
        // The flag is kept on the character under the item's id, so each character can take from a
        // given thing once, whatever others have taken. It remains even after the goods are used
        // up.
        const QString flag = QStringLiteral("taken/") + item->id;
        if (Progress::has(p.character, flag)) {
            p.send(Messages::text(QStringLiteral("你已经拿过了，做人不能太贪心。")));
            return;
        }
        Progress::set(p.character, flag);
        Progress::give(p.character, item->take);
        game.save(&p);
        p.send(Messages::text(QStringLiteral("你从%1上拿了一件%2。")
                                  .arg(item->name, game.world().goods(item->take)->name)));
        p.send(Panels::bag(game.world(), p));
        return;
    }
    // Reached when nothing in the room has this id, or when the thing that has it offers nothing
    // to take.
    p.send(Messages::text(QStringLiteral("这里没有可拿的东西。")));
}

} // namespace demo
