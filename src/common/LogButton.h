// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/RepeatedTapFilter.h"
#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/Label.h"

#include <QtQml/qqmlregistration.h>

namespace common {

// A button of the log: sends its command unchanged when tapped, even an empty one; a repeat
// within RepeatedTapFilter::IntervalMs is ignored.
class LogButton : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")

public:
    explicit LogButton(ui::Button *button);

    // A button with its label whose tap runs Onclick.
    static ui::Button *create();

    ui::Label *nameText = nullptr;
    QString command;

    Q_INVOKABLE void activate();

private:
    RepeatedTapFilter m_repeats;
};

} // namespace common
