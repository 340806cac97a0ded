// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/EquipmentRow.h"

#include "core/SendToServer.h"

namespace panels {

// The labels are created in the order the class declares its members, not the order listed here,
// so position must stay declared before info to remain child 0.
EquipmentRow::EquipmentRow(ui::Button *row)
    : ui::Component(row)
    , position(row->addChild(new ui::Label))
    , info(row->addChild(new ui::Label))
{
    row->setAction([this] { activate(); });
}

ui::Button *EquipmentRow::create()
{
    auto *row = new ui::Button(ui::ButtonLabel::None);
    new EquipmentRow(row);
    return row;
}

void EquipmentRow::activate()
{
    // The command is read at tap time, so it may be set after the row is built.
    sendToServer(node(), command);
}

} // namespace panels
