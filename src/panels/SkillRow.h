// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/Label.h"

#include <QtQml/qqmlregistration.h>

namespace panels {

// One skill row: name, level and description; a tap sends the row's command.
class SkillRow : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Label *skillName MEMBER skillName CONSTANT)
    Q_PROPERTY(ui::Label *skillInfo MEMBER skillInfo CONSTANT)
    Q_PROPERTY(ui::Label *skillLevel MEMBER skillLevel CONSTANT)

public:
    explicit SkillRow(ui::Button *row);

    // A row with its three labels (name, level, description) whose tap runs Onclick.
    static ui::Button *create();

    ui::Label *skillName = nullptr;
    ui::Label *skillInfo = nullptr;
    ui::Label *skillLevel = nullptr;
    QString command;

    Q_INVOKABLE void activate();
};

} // namespace panels
