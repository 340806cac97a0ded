// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/SkillScene.h"

#include "common/NpcButton.h"
#include "panels/SkillPanel.h"
#include "panels/SkillRow.h"
#include "ui/Container.h"
#include "ui/Label.h"
#include "ui/Node.h"
#include "ui/Template.h"
#include "ui/Toggle.h"
#include "ui/ToggleGroup.h"

namespace SkillScene {

void build(ui::Node *page)
{
    // The constructor only connects to the page's started signal; the tab handlers are wired when
    // that fires, so tabs and its toggles must be in place by then.
    auto *panel = new panels::SkillPanel(page);
    panel->potentialText = page->addChild(new ui::Label);
    panel->tabs = page->addChild(new ui::Node(QStringLiteral("tabs")));
    auto *group = new ui::ToggleGroup(panel->tabs);
    // The first tab stands for the category "空手"; none is on until the first skills message.
    const QStringList captions = {QStringLiteral("空手"), QStringLiteral("兵刃"),
                                  QStringLiteral("内功"), QStringLiteral("轻功"),
                                  QStringLiteral("招架"), QStringLiteral("知识")};
    // Order matters: a toggle's position is the index that tabCommand() maps to a stored command,
    // so "内功", at index 2, sends tab3Command. The count must match tabCount in SkillPanel.cpp.
    for (const QString &caption : captions)
        panel->tabs->addChild(new ui::Toggle(caption))->setGroup(group);
    panel->skillRows = page->addChild(new ui::Container(QStringLiteral("skillRows")));
    panel->commandButtons = page->addChild(new ui::Container(QStringLiteral("skillButtons")));
    // showLists looks up a SkillRow on each entry made here, so the factory must return a button
    // carrying one.
    panel->skillRowTemplate = new ui::Template([] { return panels::SkillRow::create(); }, panel);
    panel->commandButtonTemplate =
        new ui::Template([] { return common::NpcButton::create(); }, panel);
}

} // namespace SkillScene
