// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/SectListScene.h"

#include "panels/SectListPage.h"
#include "panels/TaskRow.h"
#include "ui/Container.h"
#include "ui/Node.h"
#include "ui/Template.h"

namespace SectListScene {

void build(ui::Node *page)
{
    auto *sects = new SectListPage(page);
    sects->rows = page->addChild(new ui::Container);
    // Each row must carry a TaskRow, because showSects looks that component up on the new row to
    // set its command, name and description.
    sects->buttonTemplate = new ui::Template([] { return panels::TaskRow::create(); }, page);
}

} // namespace SectListScene
