// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/TaskScene.h"

#include "panels/TaskPanel.h"
#include "panels/TaskRow.h"
#include "ui/Container.h"
#include "ui/Node.h"
#include "ui/Template.h"

namespace TaskScene {

void build(ui::Node *page)
{
    auto *tasks = new panels::TaskPanel(page);
    tasks->rows = page->addChild(new ui::Container);
    tasks->buttonTemplate = new ui::Template([] { return panels::TaskRow::create(); }, page);
}

} // namespace TaskScene
