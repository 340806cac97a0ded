// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Dropdown.h"

namespace ui {

// A selection slider: a list of option texts and the index of the current one, drawn as a
// slider that steps through the options.
class SelectionSlider : public ui::Dropdown
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneSelectionSlider)
    QML_UNCREATABLE("Scene nodes are built in C++")

public:
    explicit SelectionSlider(const QStringList &options = {}, int currentIndex = 0,
                             Visibility visibility = Visibility::Shown);

    QString currentText() const;
};

} // namespace ui
