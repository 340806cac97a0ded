// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/CharacterAttributeRow.h"

#include "core/ClientRoot.h"
#include "core/InfoMessage.h"

namespace panels {

// Makes a row of a text label and an explanation button. The members' declaration order, value
// before button, makes the label child 0 and the button child 1. A tap reads info at that moment,
// so it can be filled in after the row is created.
CharacterAttributeRow::CharacterAttributeRow(ui::Node *row)
    : ui::Component(row)
    , value(row->addChild(new ui::Label))
    , button(row->addChild(new ui::Button(QStringLiteral("说明"))))
{
    button->setAction([this] { activate(); });
}

ui::Node *CharacterAttributeRow::create()
{
    auto *row = new ui::Node(QStringLiteral("propertyRow"));
    new CharacterAttributeRow(row);
    return row;
}

void CharacterAttributeRow::activate()
{
    ClientRoot::of(node())->infoMessage()->openSystemDetails(info);
}

} // namespace panels
