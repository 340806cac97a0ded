// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/TaskTracker.h"

#include "core/ClientRoot.h"
#include "core/InfoMessage.h"
#include "core/Preferences.h"
#include "home/Home.h"
#include "panels/TaskRow.h"
#include "ui/Notifier.h"

namespace panels {

// Restores the pin of an earlier run. Without preferences it starts unpinned, and a pin lasts only
// as long as this object.
TaskTracker::TaskTracker(ui::Node *page, core::Preferences *preferences)
    : ui::Component(page)
    , m_preferences(preferences)
{
    if (m_preferences) {
        m_command = m_preferences->getString(CommandKey);
        m_name = m_preferences->getString(NameKey);
    }
}

void TaskTracker::togglePin(TaskRow *row)
{
    if (!row)
        return;
    if (!m_command.isEmpty() && row->command == m_command)
        pin(QString(), QString());
    else
        pin(row->command, row->taskName->text());
}

void TaskTracker::pin(const QString &command, const QString &name)
{
    m_command = command;
    // An empty command means nothing is pinned, so the name goes with it. This covers unpinning as
    // well as a row that has no command.
    m_name = command.isEmpty() ? QString() : name;
    if (m_preferences) {
        m_preferences->setString(CommandKey, m_command);
        m_preferences->setString(NameKey, m_name);
    }
    showLine();
    labelPins();
}

void TaskTracker::follow(const QList<TaskRow *> &rows)
{
    // showTasks destroys the old rows before building new ones, so the list is replaced whole;
    // QPointer covers rows destroyed between lists.
    m_rows.clear();
    for (TaskRow *row : rows)
        m_rows.append(row);
    for (TaskRow *row : rows) {
        if (m_command.isEmpty() || row->command != m_command)
            continue;
        const QString name = row->taskName->text();
        // Tested before m_name is overwritten, so only the change counts: "初入江湖" becoming
        // "初入江湖（可交）" notifies once, and the same name in the next list does not.
        const bool becameReady = name.contains(Ready) && !m_name.contains(Ready);
        if (name != m_name) {
            m_name = name;
            if (m_preferences)
                m_preferences->setString(NameKey, m_name);
        }
        if (becameReady) {
            if (::ClientRoot *root = ClientRoot::of(node()))
                root->notificationLauncher()->launch(InfoMessage::noticeTitle,
                                                     QStringLiteral("任务可交：%1").arg(name));
        }
        // The first match settles it. With no match the pin and its last name stay, so the line
        // keeps showing them.
        break;
    }
    showLine();
    labelPins();
}

void TaskTracker::openPanel()
{
    home::Home *home = home::Home::of(node());
    if (home && home->taskPanel)
        home->bringToFront(home->taskPanel);
}

void TaskTracker::showLine()
{
    line->label()->setText(m_name.isEmpty() ? QString() : QStringLiteral("置顶任务：") + m_name);
    line->setShown(!m_command.isEmpty() && !m_name.isEmpty());
}

void TaskTracker::labelPins()
{
    // Uses the same test as togglePin, so the caption tells what a tap will do; going through all
    // the rows also resets the one pinned before.
    for (const QPointer<TaskRow> &row : std::as_const(m_rows)) {
        if (row && row->pinButton)
            row->pinButton->label()->setText(!m_command.isEmpty() && row->command == m_command
                                                 ? QStringLiteral("取消置顶")
                                                 : QStringLiteral("置顶显示"));
    }
}

} // namespace panels
