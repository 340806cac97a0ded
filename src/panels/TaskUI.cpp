#include "panels/TaskUI.h"

namespace Task {

TaskUI::TaskUI(ui::Node *page)
    : ui::Component(page)
{}

void TaskUI::AddButton(const ServerMessage &) {}

void TaskUI::Close() {}

} // namespace Task
