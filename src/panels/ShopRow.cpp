// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/ShopRow.h"

#include "core/SendToServer.h"

namespace panels {

ShopRow::ShopRow(ui::Button *row)
    : ui::Component(row)
{
    row->setAction([this] { activate(); });
}

// The labels are added here and not in the constructor, so a ShopRow made directly has null labels
// until its maker sets them.
ui::Button *ShopRow::create()
{
    auto *row = new ui::Button(ui::ButtonLabel::None);
    auto *item = new ShopRow(row);
    item->nameText = row->addChild(new ui::Label);
    item->moneyText = row->addChild(new ui::Label);
    item->infoText = row->addChild(new ui::Label);
    return row;
}

void ShopRow::activate()
{
    // A tap the filter refuses is dropped, not queued for later.
    if (m_repeats.accept())
        sendToServer(node(), command);
}

} // namespace panels
