// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/InputField.h"

namespace ui {

InputField::InputField(const QString &text, Visibility visibility)
    : Label(QStringLiteral("input"), text, visibility)
{}

} // namespace ui
