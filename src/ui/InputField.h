// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Label.h"

namespace ui {

// A text input field, two-way bound to a QML TextField; its text is the typed text.
class InputField : public ui::Label
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneInputField)
    QML_UNCREATABLE("Scene nodes are built in C++")

public:
    explicit InputField(const QString &text = {}, Visibility visibility = Visibility::Shown);
};

} // namespace ui
