// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/TaskRow.h"

#include "core/SendToServer.h"

namespace panels {

// Members initialise in declaration order, taskName before taskInfo, which keeps the name as child
// 0 and the description as child 1.
TaskRow::TaskRow(ui::Button *row)
    : ui::Component(row)
    , taskName(row->addChild(new ui::Label))
    , taskInfo(row->addChild(new ui::Label))
{
    row->setAction([this] { activate(); });
}

ui::Button *TaskRow::create()
{
    auto *row = new ui::Button(ui::ButtonLabel::None);
    // command stays empty until the caller fills it through component<TaskRow>().
    new TaskRow(row);
    return row;
}

void TaskRow::activate()
{
    sendToServer(node(), command);
}

} // namespace panels
