// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/SectDetailsScene.h"

#include "common/NpcButton.h"
#include "panels/SectDetailsPage.h"
#include "ui/Container.h"
#include "ui/Label.h"
#include "ui/Node.h"
#include "ui/Template.h"

namespace SectDetailsScene {

// Must finish before the page's first showSect, which uses the members set here.
void build(ui::Node *page)
{
    auto *details = new SectDetailsPage(page);
    // The page's children follow the order of these calls: title, info, actions, people.
    details->title = page->addChild(new ui::Label);
    details->info = page->addChild(new ui::Label);
    details->actions = page->addChild(new ui::Container(QStringLiteral("actions")));
    details->people = page->addChild(new ui::Container(QStringLiteral("people")));
    // Both templates make the same kind of button; what differs is the container showSect puts
    // them in.
    details->actionButtonTemplate =
        new ui::Template([] { return common::NpcButton::create(); }, page);
    details->npcButtonTemplate = new ui::Template([] { return common::NpcButton::create(); }, page);
}

} // namespace SectDetailsScene
