// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/InputField.h"

#include <QtQml/qqmlregistration.h>

namespace settings {

// The settings page's mentions: the player's own words (提醒词) that highlight a line besides the
// character's name, and the switch of system notifications.
class MentionSettings : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::InputField *wordsField MEMBER wordsField CONSTANT)
    Q_PROPERTY(ui::Button *notificationsButton MEMBER notificationsButton CONSTANT)

public:
    explicit MentionSettings(ui::Node *page);

    ui::InputField *wordsField = nullptr;
    // Says what a press does: "关闭系统通知" while they are on, else "打开系统通知".
    ui::Button *notificationsButton = nullptr;

    // Takes the words as typed in the field (blanks or commas between them).
    Q_INVOKABLE void applyWords();
    void toggleNotifications();

private:
    void start();
    void showNotificationsState(bool on);
};

} // namespace settings
