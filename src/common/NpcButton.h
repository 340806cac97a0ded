// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/Image.h"
#include "ui/Label.h"

#include <QtQml/qqmlregistration.h>

namespace common {

// The plain command button of most lists: sends its command verbatim when tapped, also an empty
// one. Its bar image is hidden unless an inline fight shows it.
class NpcButton : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Image *healthBar MEMBER healthBar CONSTANT)

public:
    explicit NpcButton(ui::Button *button, ui::Image *image = nullptr);

    // A button with its label (child 0) and a hidden bar image (child 1) whose tap runs
    // activate.
    static ui::Button *create();

    ui::Label *text = nullptr;
    QString command;
    ui::Image *healthBar = nullptr;

    Q_INVOKABLE void activate();
};

} // namespace common
