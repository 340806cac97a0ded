// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/RepeatedTapFilter.h"
#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/Label.h"

#include <QtQml/qqmlregistration.h>

namespace panels {

// One goods row: name, price and description; a tap sends the row's command (the server does
// the buying), and a repeat within RepeatedTapFilter::IntervalMs buys nothing more.
class ShopRow : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Label *nameText MEMBER nameText CONSTANT)
    Q_PROPERTY(ui::Label *moneyText MEMBER moneyText CONSTANT)
    Q_PROPERTY(ui::Label *infoText MEMBER infoText CONSTANT)

public:
    explicit ShopRow(ui::Button *row);

    // A row with its three labels (name, price, description) whose tap runs Onclick.
    static ui::Button *create();

    ui::Label *nameText = nullptr;
    ui::Label *moneyText = nullptr;
    ui::Label *infoText = nullptr;
    QString command;

    Q_INVOKABLE void activate();

private:
    common::RepeatedTapFilter m_repeats;
};

} // namespace panels
