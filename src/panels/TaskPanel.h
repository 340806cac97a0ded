// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/Template.h"

#include <QtQml/qqmlregistration.h>

namespace panels {

class TaskTracker;

// The task panel: the server's list of tasks, one tappable row each.
class TaskPanel : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Container *rows MEMBER rows CONSTANT)
    Q_PROPERTY(panels::TaskTracker *tracker MEMBER tracker CONSTANT)
    Q_MOC_INCLUDE("panels/TaskTracker.h")

public:
    explicit TaskPanel(ui::Node *page);

    ui::Container *rows = nullptr;
    ui::Template *buttonTemplate = nullptr;
    // The pinned task over the room.
    TaskTracker *tracker = nullptr;

    void showTasks(const ServerMessage &jsonData);
    Q_INVOKABLE void close();
};

} // namespace panels
