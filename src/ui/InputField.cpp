// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/InputField.h"

namespace ui {

InputField::InputField(const QString &text, Visibility visibility)
    : Label(QStringLiteral("input"), text, visibility)
{
    // The view edits this text: its next keystroke must meet what C++ left (say, a field
    // cleared on send), so the view hears of a change at once rather than at the next frame.
    setDisplayHeld(false);
}

} // namespace ui
