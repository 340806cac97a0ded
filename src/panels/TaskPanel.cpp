// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/TaskPanel.h"

#include "core/JsonRead.h"
#include "home/Home.h"
#include "panels/TaskRow.h"
#include "panels/TaskTracker.h"

namespace panels {

TaskPanel::TaskPanel(ui::Node *page)
    : ui::Component(page)
{}

void TaskPanel::showTasks(const ServerMessage &jsonData)
{
    using namespace core::json;
    rows->destroyChildren();
    home::Home *h = home::Home::of(node());
    if (!h)
        return;
    h->bringToFront(h->taskPanel);
    h->homePage->hide();

    const QJsonArray tasks = jsonData.dataArray();
    QList<TaskRow *> shown;
    for (const QJsonValue &element : tasks) {
        const QJsonObject task = asObject(element);
        const QString name = string(task, QStringLiteral("taskName"));
        const QString info = string(task, QStringLiteral("taskInfo"));
        const QString cmd = string(task, QStringLiteral("cmd"));
        auto *row = rows->create(buttonTemplate)->component<TaskRow>();
        row->command = cmd;
        row->taskName->setText(name);
        row->taskInfo->setText(info);
        shown.append(row);
    }
    if (tracker)
        tracker->follow(shown);
}

void TaskPanel::close()
{
    // Back to the page the panel was opened over: the room view stays in front when it is shown.
    home::Home *h = home::Home::of(node());
    if (!h)
        return;
    h->returnFrom(h->taskPanel);
}

} // namespace panels
