// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripts/ScriptStoreScene.h"

#include "common/PopupPages.h"
#include "common/TabStrip.h"
#include "core/ClientRoot.h"
#include "core/Seams.h"
#include "scripts/ScriptRow.h"
#include "scripts/ScriptStorePage.h"
#include "ui/Button.h"
#include "ui/Container.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/PopupLayer.h"
#include "ui/PopupPage.h"
#include "ui/Template.h"

namespace ScriptStoreScene {

namespace {

using RowAction = void (scripts::ScriptRow::*)();

// Builds the script store popup and the rows of its two lists. The factory in make creates a page,
// attaches a ScriptStorePage and fills that component's fields with the nodes it adds, so the
// button handlers reach everything through the component. It also gives the component two row
// templates, which share rowTemplate and differ only in the RowOperation entries passed in. A
// click on a row's button goes straight to its ScriptRow or first through the page's confirmation,
// and running a script from a row also closes the store.
struct RowOperation
{
    QString caption;
    // Called on the ScriptRow whose button was clicked, so one entry serves all rows of a
    // template.
    RowAction action;
    // Asked first when set; %1 is the script's name. Empty: the operation runs at once.
    QString question = {};
    // Read only when question is set; 下载 leaves both empty.
    QString acceptCaption = {};
};

// Closes the store only when runHere returns true; otherwise the page stays open with its lists as
// they were.
void runAndLeave(scripts::ScriptStorePage *ai, scripts::ScriptRow *row)
{
    if (!row->runHere())
        return;
    if (::ClientRoot *root = ClientRoot::of(ai->node()))
        root->popupOpener()->close(ai->node());
}

// A row: name (child 0), description (child 1) and its controls (child 2).
ui::Template *rowTemplate(scripts::ScriptStorePage *ai, const core::Seams &seams,
                          const QList<RowOperation> &operations)
{
    // The factory keeps its own copy of operations: the caller passes a temporary list, which is
    // gone by the time later rows are built.
    return new ui::Template(
        [ai, seams, operations] {
            auto *row = new ui::Node(QStringLiteral("scriptRow"));
            auto *item = new scripts::ScriptRow(row, seams);
            item->nameLabel = row->addChild(new ui::Label);
            item->infoLabel = row->addChild(new ui::Label);
            item->actions = row->addChild(new ui::Node(QStringLiteral("actions")));
            // Every row can be looked at, run here and put on the quick bar. 运行 leaves the
            // store, so the strip of the run is in sight.
            auto *view = item->actions->addChild(new ui::Button(QStringLiteral("查看")));
            // Accepting the details runs the script through the same helper as the 运行 button, so
            // both ways close the store alike.
            view->setAction([ai, item] {
                ai->confirmation->ask(item, item->details(), QStringLiteral("运行"),
                                      [ai, item] { runAndLeave(ai, item); });
            });
            auto *run = item->actions->addChild(new ui::Button(QStringLiteral("运行")));
            run->setAction([ai, item] { runAndLeave(ai, item); });
            auto *keep = item->actions->addChild(new ui::Button(QStringLiteral("加入快捷栏")));
            keep->setAction([item] { item->addToQuickBar(); });
            // These follow the three fixed buttons: a shared row ends up with four, an own row
            // with six.
            for (const RowOperation &operation : operations) {
                auto *button = item->actions->addChild(new ui::Button(operation.caption));
                button->setAction([ai, item, operation] {
                    // Holds the row and the method pointer by value, because the confirmation may
                    // call it after this click handler has returned.
                    const auto run = [item, action = operation.action] { (item->*action)(); };
                    if (operation.question.isEmpty())
                        run();
                    else
                        ai->confirmation->ask(item, operation.question.arg(item->nameLabel->text()),
                                              operation.acceptCaption, run);
                });
            }
            return row;
        },
        ai);
}

} // namespace

ui::Template *make(const core::Seams &seams, QObject *owner)
{
    // Each call of the factory makes a new page with its own component and row templates, since
    // the row handlers capture that component.
    return new ui::Template(
        [seams] {
            ui::PopupPage *page =
                PopupPages::closablePage(QStringLiteral("scripts"), QStringLiteral("脚本商店"));
            ui::Node *content = page->content;
            auto *ai = new scripts::ScriptStorePage(page, seams);
            page->component = ai;

            ai->tabStrip = content->addChild(new ui::Node(QStringLiteral("tabs")));
            // Keep the captions in the order of the three tab nodes built below.
            TabStrip::addTabs(ai->tabStrip, {QStringLiteral("全部脚本"), QStringLiteral("我的脚本"),
                                             QStringLiteral("添加脚本")});

            // The one tab built without Hidden, matching the first caption, so the page opens on
            // the shared list.
            ai->allScriptsTab = content->addChild(new ui::Node(QStringLiteral("allScripts")));
            ai->searchField = ai->allScriptsTab->addChild(new ui::InputField);
            ai->searchButton = ai->allScriptsTab->addChild(new ui::Button(QStringLiteral("搜索")));
            ai->searchButton->setAction([ai] { ai->fetchAllScripts(); });
            ai->allScriptList = ai->allScriptsTab->addChild(new ui::Container);

            ai->myScriptsTab = content->addChild(
                new ui::Node(QStringLiteral("myScripts"), ui::Visibility::Hidden));
            ai->mySearchField = ai->myScriptsTab->addChild(new ui::InputField);
            ai->mySearchButton = ai->myScriptsTab->addChild(new ui::Button(QStringLiteral("搜索")));
            ai->mySearchButton->setAction([ai] { ai->fetchMyScripts(); });
            ai->myScriptList = ai->myScriptsTab->addChild(new ui::Container);

            ai->addScriptTab = content->addChild(
                new ui::Node(QStringLiteral("addScript"), ui::Visibility::Hidden));
            ai->addNameField = ai->addScriptTab->addChild(new ui::InputField);
            ai->addInfoField = ai->addScriptTab->addChild(new ui::InputField);
            ai->addCommandsField = ai->addScriptTab->addChild(new ui::InputField);
            ai->addButton = ai->addScriptTab->addChild(new ui::Button(QStringLiteral("添加")));
            ai->addButton->setAction([ai] { ai->addScript(); });

            // Copying changes nothing of anybody else's; sharing publishes, deleting destroys and
            // running off line starts the script, so those three ask first.
            ai->allRowTemplate = rowTemplate(
                ai, seams, {{QStringLiteral("下载"), &scripts::ScriptRow::downloadScript}});
            // In each entry the order is caption, method, question, accept caption. Leaving out
            // the question would make the operation run on the first click.
            ai->myRowTemplate = rowTemplate(
                ai, seams,
                {{QStringLiteral("分享"), &scripts::ScriptRow::shareScript,
                  QStringLiteral("把脚本“%1”分享给所有人？分享后，每位玩家都能看到并下载它。"),
                  QStringLiteral("分享")},
                 {QStringLiteral("删除"), &scripts::ScriptRow::deleteScript,
                  QStringLiteral("删除脚本“%1”？删除后无法恢复。"), QStringLiteral("删除")},
                 {QStringLiteral("离线挂机"), &scripts::ScriptRow::runOffline,
                  QStringLiteral("让服务器在你离线时运行脚本“%1”？它会用你的角色执行其中的指令。"),
                  QStringLiteral("开始挂机")}});
            return page;
        },
        owner);
}

} // namespace ScriptStoreScene
