// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Component.h"
#include "ui/Label.h"
#include "ui/SelectionSlider.h"

#include <QtQml/qqmlregistration.h>

namespace account {

// One veterans' row: the attribute's name and the slider that picks its points.
class AttributeRow : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the creation scene")
    Q_PROPERTY(ui::Label *name MEMBER name CONSTANT)
    Q_PROPERTY(ui::SelectionSlider *slider MEMBER slider CONSTANT)

public:
    AttributeRow(ui::Node *row, const QString &caption, const QStringList &options,
                 int currentIndex);

    ui::Label *name;
    ui::SelectionSlider *slider;
};

} // namespace account
