// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/Label.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace panels {

// One attribute row: its text and, when the server explains the attribute, a button that opens
// the explanation.
class CharacterAttributeRow : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Label *value MEMBER value CONSTANT)
    Q_PROPERTY(ui::Button *button MEMBER button CONSTANT)

public:
    explicit CharacterAttributeRow(ui::Node *row);

    // A row with its text label (child 0) and its explanation button (child 1).
    static ui::Node *create();

    ui::Label *value = nullptr;
    ui::Button *button = nullptr;
    QString info;

    Q_INVOKABLE void activate();
};

} // namespace panels
