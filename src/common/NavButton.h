// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/RepeatedTapFilter.h"
#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/Label.h"

#include <QtQml/qqmlregistration.h>

namespace common {

// A command button that sends its command only when it has one (navigation bar, compass exits,
// combat skills).
class NavButton : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(QString command MEMBER command NOTIFY commandChanged)

public:
    explicit NavButton(ui::Button *button);

    // A button with its label whose tap runs activate.
    static ui::Button *create(ui::Visibility visibility = ui::Visibility::Shown);

    ui::Label *text = nullptr;
    QString command;

    void setCommand(const QString &value);
    Q_INVOKABLE void activate();
    // From now on a repeat within RepeatedTapFilter::IntervalMs is ignored (a fight's moves).
    void ignoreQuickRepeats() { m_filtersRepeats = true; }

signals:
    void commandChanged();

private:
    bool m_filtersRepeats = false;
    RepeatedTapFilter m_repeats;
};

} // namespace common
