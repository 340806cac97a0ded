// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/TaskScene.h"

#include "panels/TaskPanel.h"
#include "panels/TaskRow.h"
#include "panels/TaskTracker.h"
#include "ui/Button.h"
#include "ui/Container.h"
#include "ui/Node.h"
#include "ui/Template.h"

namespace TaskScene {

void build(ui::Node *page, core::Preferences *preferences)
{
    auto *tasks = new panels::TaskPanel(page);
    tasks->rows = page->addChild(new ui::Container);
    tasks->tracker = new panels::TaskTracker(page, preferences);
    tasks->tracker->line = page->addChild(new ui::Button(QString(), ui::Visibility::Hidden));
    tasks->tracker->line->setAction([tracker = tasks->tracker] { tracker->openPanel(); });
    // Must follow the assignment of line, which it writes to. The tracker's constructor has
    // already loaded any stored pin, so the line can appear before the first task list arrives.
    tasks->tracker->showLine();
    tasks->buttonTemplate = new ui::Template(
        [tracker = tasks->tracker] {
            ui::Button *row = panels::TaskRow::create();
            auto *item = row->component<panels::TaskRow>();
            // TaskRow::create() leaves pinButton null, so it is added here, after the two labels.
            item->pinButton = row->addChild(new ui::Button(QStringLiteral("置顶显示")));
            // The item is captured rather than its values: showTasks sets command and name after
            // this factory returns.
            item->pinButton->setAction([tracker, item] { tracker->togglePin(item); });
            return row;
        },
        page);
}

} // namespace TaskScene
