/*
 * Builds a task row as a button with two labels; a tap sends whatever cmd holds at that moment.
 */
#include "panels/TaskItemUI.h"

#include "core/SendCommand.h"

namespace Task {

TaskItemUI::TaskItemUI(ui::Button *row)
    : ui::Component(row)
    , taskName(row->addChild(new ui::Label))
    , taskInfo(row->addChild(new ui::Label))
{
    row->setAction([this] { Onclick(); });
}

ui::Button *TaskItemUI::create()
{
    auto *row = new ui::Button(ui::ButtonLabel::None);
    // The pointer isn't kept: TaskUI finds the component through its row.
    new TaskItemUI(row);
    return row;
}

void TaskItemUI::Onclick()
{
    SendCommand(cmd);
}

} // namespace Task
