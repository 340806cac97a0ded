// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/Label.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace panels {

// One equipment slot: its name and description; a tap sends the slot's command.
class EquipmentRow : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Label *position MEMBER position CONSTANT)
    Q_PROPERTY(ui::Label *info MEMBER info CONSTANT)

public:
    explicit EquipmentRow(ui::Button *row);

    // A tappable row with the slot's name (child 0) and description (child 1).
    static ui::Button *create();

    ui::Label *position = nullptr;
    ui::Label *info = nullptr;
    QString command;

    Q_INVOKABLE void activate();
};

} // namespace panels
