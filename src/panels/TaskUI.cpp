/*
 * Replaces the task rows with those of each new message while bringing the panel to the front, and
 * leaves the panel on Close. The container and template must be set before the first message.
 */
#include "panels/TaskUI.h"

#include "core/JsonRead.h"
#include "home/Home.h"
#include "panels/TaskItemUI.h"

namespace Task {

TaskUI::TaskUI(ui::Node *page)
    : ui::Component(page)
{}

void TaskUI::AddButton(const ServerMessage &jsonData)
{
    using namespace core::json;
    // Old rows go before Home is looked up, so the list is emptied even when there is no Home to
    // show it.
    cont->destroyChildren();
    Home::Home *h = Home::Home::current();
    if (!h)
        return;
    h->bringToFront(h->TASK_PANEL);
    h->HomePage->hide();

    const QJsonArray tasks = jsonData.dataArray();
    for (const QJsonValue &element : tasks) {
        const QJsonObject task = asObject(element);
        // All three strings are read before the row is made, so a read that throws leaves no
        // half-filled row.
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
    // Back to the page the panel was opened over: the room view stays in front when it is shown.
    Home::Home *h = Home::Home::current();
    if (!h)
        return;
    h->returnFrom(h->TASK_PANEL);
}

} // namespace Task
