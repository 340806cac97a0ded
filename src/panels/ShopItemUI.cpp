/*
 * Builds a tappable goods row with three labels and sends its command on a tap.
 */
#include "panels/ShopItemUI.h"

#include "core/SendCommand.h"

namespace Shop {

ShopItemUI::ShopItemUI(ui::Button *row)
    : ui::Component(row)
{
    row->setAction([this] { Onclick(); });
}

ui::Button *ShopItemUI::create()
{
    auto *row = new ui::Button(ui::ButtonLabel::None);
    auto *item = new ShopItemUI(row);
    item->nameText = row->addChild(new ui::Label);
    item->moneyText = row->addChild(new ui::Label);
    item->infoText = row->addChild(new ui::Label);
    return row;
}

void ShopItemUI::Onclick()
{
    // Read at the tap, so AddStore can set the command after creation.
    SendCommand(cmd);
}

} // namespace Shop
