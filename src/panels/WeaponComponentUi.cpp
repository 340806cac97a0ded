/*
 * Builds an equipment slot row, a button with two labels, and sends its stored command on a tap.
 */
#include "panels/WeaponComponentUi.h"

#include "core/SendCommand.h"

namespace Att {

// The labels become children in the order the class declares them, position then info.
WeaponComponentUi::WeaponComponentUi(ui::Button *row)
    : ui::Component(row)
    , position(row->addChild(new ui::Label))
    , info(row->addChild(new ui::Label))
{
    row->setAction([this] { Onclick(); });
}

ui::Button *WeaponComponentUi::create()
{
    auto *row = new ui::Button(ui::ButtonLabel::None);
    new WeaponComponentUi(row);
    return row;
}

void WeaponComponentUi::Onclick()
{
    SendCommand(cmd);
}

} // namespace Att
