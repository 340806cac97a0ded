// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Component.h"
#include "ui/Label.h"

#include <QtQml/qqmlregistration.h>

namespace world {

// The room view's description.
class RoomDescription : public ui::Component
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RoomDescription)
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Label *description MEMBER description CONSTANT)

public:
    explicit RoomDescription(ui::Node *roomView);

    ui::Label *description = nullptr;
};

} // namespace world
