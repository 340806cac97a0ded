// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SelectionSlider.h"

namespace ui {

// Reuses Dropdown's options and index under its own kind; the current text is looked up on each
// call, and an index outside the options gives an empty string.
SelectionSlider::SelectionSlider(const QStringList &options, int currentIndex,
                                 Visibility visibility)
    : Dropdown(QStringLiteral("slider"), options, currentIndex, visibility)
{}

QString SelectionSlider::currentText() const
{
    return options().value(currentIndex());
}

} // namespace ui
