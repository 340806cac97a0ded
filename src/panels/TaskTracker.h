// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Button.h"
#include "ui/Component.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace core {
class Preferences;
}

namespace panels {

class TaskRow;

// The one task the player pinned (置顶显示): its name as the server last sent it, state and all
// ("初入江湖（可交）"), shown in one line over the room; a tap there opens the task panel. The
// task is known by its command, which stays while its name changes with its state; every task
// list brings the line up to date, and says so when the task becomes 可交.
class TaskTracker : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Button *line MEMBER line CONSTANT)

public:
    TaskTracker(ui::Node *page, core::Preferences *preferences);

    static inline const QString CommandKey = QStringLiteral("pinnedTaskCommand");
    static inline const QString NameKey = QStringLiteral("pinnedTaskName");
    static inline const QString Ready = QStringLiteral("可交");

    // Shown while a task is pinned; its caption is what the room shows.
    ui::Button *line = nullptr;

    QString pinnedCommand() const { return m_command; }
    QString pinnedName() const { return m_name; }

    // The pin button of a row: pins its task, or unpins it when it is the pinned one.
    void togglePin(TaskRow *row);
    // A new task list: the pinned task's name follows it; the rows' pin buttons say what they do.
    void follow(const QList<TaskRow *> &rows);
    void openPanel();
    // Shows the line for the pinned task, as kept from the last run; the scene calls it once
    // the line is set.
    void showLine();

private:
    void pin(const QString &command, const QString &name);
    void labelPins();

    core::Preferences *m_preferences = nullptr;
    QString m_command;
    QString m_name;
    QList<QPointer<TaskRow>> m_rows;
};

} // namespace panels
