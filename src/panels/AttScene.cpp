// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/AttScene.h"

#include "common/NpcButton.h"
#include "common/TabStrip.h"
#include "panels/CharacterAttributeRow.h"
#include "panels/CharacterPanel.h"
#include "panels/EquipmentRow.h"
#include "ui/Container.h"
#include "ui/Label.h"
#include "ui/Node.h"
#include "ui/Template.h"

namespace AttScene {

// Builds the character panel's tabs and three pages and stores them in the CharacterPanel
// component. Lists start empty: the component fills them from server messages, making rows with
// the templates set here. Fields must be set before the page starts, when the component wires the
// tabs.
void build(ui::Node *page)
{
    auto *att = new panels::CharacterPanel(page);

    // The tabs, in the order the handler counts them: attributes, bag, equipment.
    att->tabs = page->addChild(new ui::Node(QStringLiteral("tabs")));
    // onTabToggled goes by index: 0 shows the attributes, 1 (BagTab) the bag and any other the
    // equipment, so a new or moved caption needs a change there too.
    TabStrip::addTabs(att->tabs,
                      {QStringLiteral("属性"), QStringLiteral("背包"), QStringLiteral("装备")});

    att->attributesPanel = page->addChild(new ui::Node(QStringLiteral("propertiesPanel")));
    att->attributeRows = att->attributesPanel->addChild(new ui::Container);
    att->attributeRowTemplate = new ui::Template(&panels::CharacterAttributeRow::create, page);

    // This page and the equipment page start hidden, leaving the attributes in view until a tab is
    // switched on.
    att->backpackPanel =
        page->addChild(new ui::Node(QStringLiteral("backpackPanel"), ui::Visibility::Hidden));
    att->money = att->backpackPanel->addChild(new ui::Label);
    att->bagList = att->backpackPanel->addChild(new ui::Container);
    att->bagButtonTemplate = new ui::Template([] { return common::NpcButton::create(); }, page);

    att->equipmentPanel =
        page->addChild(new ui::Node(QStringLiteral("equipmentPanel"), ui::Visibility::Hidden));
    att->equipmentSummary = att->equipmentPanel->addChild(new ui::Label);
    att->equipmentList = att->equipmentPanel->addChild(new ui::Container);
    att->equipmentRowTemplate =
        new ui::Template([] { return panels::EquipmentRow::create(); }, page);
}

} // namespace AttScene
