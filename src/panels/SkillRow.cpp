// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/SkillRow.h"

#include "core/SendToServer.h"

namespace panels {

SkillRow::SkillRow(ui::Button *row)
    : ui::Component(row)
{
    // The tap reads command when it happens, so a row that showLists refills in place sends its
    // newest command.
    row->setAction([this] { activate(); });
}

ui::Button *SkillRow::create()
{
    auto *row = new ui::Button(ui::ButtonLabel::None);
    // Not returned: callers reach it with component<SkillRow>() on the button.
    auto *item = new SkillRow(row);
    item->skillName = row->addChild(new ui::Label);
    item->skillLevel = row->addChild(new ui::Label);
    item->skillInfo = row->addChild(new ui::Label);
    return row;
}

void SkillRow::activate()
{
    sendToServer(node(), command);
}

} // namespace panels
