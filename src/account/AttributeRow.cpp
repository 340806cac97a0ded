// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "account/AttributeRow.h"

namespace account {

// Fills the given row with a caption label, then a slider; members initialize in declaration
// order, so the label is added first.
AttributeRow::AttributeRow(ui::Node *row, const QString &caption, const QStringList &options,
                           int currentIndex)
    : ui::Component(row)
    , name(row->addChild(new ui::Label(caption)))
    , slider(row->addChild(new ui::SelectionSlider(options, currentIndex)))
{}

} // namespace account
