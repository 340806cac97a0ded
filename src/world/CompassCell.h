// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Button.h"
#include "ui/Component.h"

#include <QtQml/qqmlregistration.h>

namespace world {

// One cell of the room's compass and its command button; the centre cell's button names the room.
class CompassCell : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Button *button MEMBER button CONSTANT FINAL)

public:
    CompassCell(ui::Node *cell, ui::Button *button);

    ui::Button *button;
};

} // namespace world
