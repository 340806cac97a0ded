#include "panels/TaskUI.h"

#include "core/Config.h"
#include "core/Entiy.h"
#include "core/JsonRead.h"
#include "home/Home.h"
#include "panels/TaskItemUI.h"

namespace Task {

namespace {
Home::Home &home()
{
    return *Home::Home::current();
}
} // namespace

TaskUI::TaskUI(ui::Node *page)
    : ui::Component(page)
{}

void TaskUI::AddButton(const ServerMessage &jsonData)
{
    using namespace core::json;
    cont->destroyChildren();
    Home::Home &h = home();
    h.TASK_PANEL->show();
    h.HomePage->hide();

    const QJsonArray tasks = parseArray(string(jsonData.object(), QStringLiteral("data")));
    for (const QJsonValue &element : tasks) {
        const QJsonObject task = asObject(element);
        const QString name = string(task, QStringLiteral("taskName"));
        const QString info = string(task, QStringLiteral("taskInfo"));
        const QString cmd = string(task, QStringLiteral("cmd"));
        auto *row = cont->create(buttonUI)->component<TaskItemUI>();
        row->cmd = cmd;
        row->taskName->setText(name);
        row->taskInfo->setText(info);
    }
}

void TaskUI::Close()
{
    Home::Home &h = home();
    h.TASK_PANEL->hide();
    h.HomePage->show();
}

} // namespace Task
