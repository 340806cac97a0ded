// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/Label.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace panels {

// One row of the task list (and of the sect list): a name, a description, and the command a tap
// sends.
class TaskRow : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Label *taskName MEMBER taskName CONSTANT)
    Q_PROPERTY(ui::Label *taskInfo MEMBER taskInfo CONSTANT)
    Q_PROPERTY(ui::Button *pinButton MEMBER pinButton CONSTANT)

public:
    explicit TaskRow(ui::Button *row);

    // A tappable row with the name (child 0) and the description (child 1).
    static ui::Button *create();

    ui::Label *taskName = nullptr;
    ui::Label *taskInfo = nullptr;
    QString command;
    // The task list's "置顶显示" (absent on the sect list, which shares the row).
    ui::Button *pinButton = nullptr;

    Q_INVOKABLE void activate();
};

} // namespace panels
