// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fight/BattlePageScene.h"

#include "common/NavButton.h"
#include "common/PopupPages.h"
#include "fight/BattlePage.h"
#include "fight/FighterRow.h"
#include "ui/Button.h"
#include "ui/Container.h"
#include "ui/Label.h"
#include "ui/PopupPage.h"
#include "ui/ScrollBar.h"
#include "ui/Template.h"

namespace BattlePageScene {

ui::Template *make(QObject *owner)
{
    // The builder captures nothing, so each page gets its own component, rows and log, and no
    // fighter carries over from an earlier fight.
    return new ui::Template(
        [] {
            ui::PopupPage *page =
                PopupPages::closablePage(QStringLiteral("battle"), QStringLiteral("战斗"));
            ui::Node *content = page->content;
            // The constructor leaves the node pointers null, and BattlePage uses them unchecked,
            // so they must all be set before the page is returned.
            auto *fight = new fight::BattlePage(page);
            page->component = fight;
            // Receives fighters with status 1; any other status goes to allyRows.
            fight->enemyRows = content->addChild(new ui::Container(QStringLiteral("killGroup")));
            fight->allyRows = content->addChild(new ui::Container(QStringLiteral("meGroup")));
            fight->logLines = content->addChild(new ui::Container(QStringLiteral("log")));
            fight->logScrollBar = content->addChild(new ui::ScrollBar(0));
            fight->buttonGroup = content->addChild(new ui::Container(QStringLiteral("skills")));
            // Must start hidden: BattlePage::finished() reads this label's visibility. If it were
            // shown from the start, finish() would return at once and never start the close timer.
            fight->endTitle = content->addChild(
                new ui::Label(QStringLiteral("战斗结束"), ui::Visibility::Hidden));
            fight->leaveButton =
                content->addChild(new ui::Button(QStringLiteral("离开"), ui::Visibility::Hidden));
            // Leaves at once instead of waiting out closeDelay; leave() also stops that timer.
            fight->leaveButton->setAction([fight] { fight->leave(); });
            // Both sides use the same row type and differ only in the kind name passed to create.
            fight->enemyRowTemplate = new ui::Template(
                [] { return fight::FighterRow::create(QStringLiteral("killItem")); }, fight);
            fight->allyRowTemplate = new ui::Template(
                [] { return fight::FighterRow::create(QStringLiteral("meItem")); }, fight);
            fight->logLineTemplate = new ui::Template([] { return new ui::Label; }, fight);
            fight->buttonTemplate =
                new ui::Template([] { return common::NavButton::create(); }, fight);
            return page;
        },
        owner);
}

} // namespace BattlePageScene
