/*
 * Builds the script store page and the rows of its two lists. make() returns a template whose
 * builder creates the page, attaches one AiUI and fills in that object's pointers to the tabs,
 * fields, buttons and row templates. rowTemplate() turns a list of RowOperation entries into
 * buttons. A tap on one either calls the row's AllItemUI method directly or hands the call to the
 * page's confirmation, which holds it until it is accepted or dropped.
 */
#include "scripts/ScriptStoreScene.h"

#include "common/PopupPages.h"
#include "common/TabStrip.h"
#include "core/Seams.h"
#include "scripts/AiUI.h"
#include "scripts/AllItemUI.h"
#include "ui/Button.h"
#include "ui/Container.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/PopupPage.h"
#include "ui/Template.h"

namespace ScriptStoreScene {

namespace {

using RowAction = void (Ai::AllItemUI::*)();

// Describes one button of a row. The method is kept as a member pointer, so one table serves all
// rows of a list and the object is supplied only at the tap.
struct RowOperation
{
    QString caption;
    RowAction action;
    // Asked first when set; %1 is the script's name. Empty: the operation runs at once.
    QString question = {};
    // Used only together with question, so an operation that runs at once leaves it empty.
    QString acceptCaption = {};
};

// A row: name (child 0), description (child 1) and its controls (child 2).
ui::Template *rowTemplate(Ai::AiUI *ai, const core::Seams &seams,
                          const QList<RowOperation> &operations)
{
    // The builder can run after the caller's list is gone, so it captures copies of seams and
    // operations, not the references.
    return new ui::Template(
        [ai, seams, operations] {
            auto *row = new ui::Node(QStringLiteral("scriptRow"));
            auto *item = new Ai::AllItemUI(row, seams);
            item->_name = row->addChild(new ui::Label);
            item->_info = row->addChild(new ui::Label);
            item->actions = row->addChild(new ui::Node(QStringLiteral("actions")));
            for (const RowOperation &operation : operations) {
                auto *button = item->actions->addChild(new ui::Button(operation.caption));
                // The lambda copies operation because the loop's reference does not last until the
                // tap.
                button->setAction([ai, item, operation] {
                    const auto run = [item, action = operation.action] { (item->*action)(); };
                    // The item is passed as the subject, so a row that goes away takes its pending
                    // question along and run is never called on a deleted item. The name is read
                    // at the tap: for a script named "Test" the delete question starts with
                    // 删除脚本“Test”.
                    if (operation.question.isEmpty())
                        run();
                    else
                        ai->confirmation->ask(item, operation.question.arg(item->_name->text()),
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
    // seams is copied into the builder because pages may be built after this call has returned.
    return new ui::Template(
        [seams] {
            ui::PopupPage *page =
                PopupPages::closablePage(QStringLiteral("scripts"), QStringLiteral("脚本商店"));
            ui::Node *content = page->content;
            auto *ai = new Ai::AiUI(page, seams);
            page->component = ai;

            ai->tooglesGroup = content->addChild(new ui::Node(QStringLiteral("tabs")));
            TabStrip::addTabs(ai->tooglesGroup,
                              {QStringLiteral("全部脚本"), QStringLiteral("我的脚本"),
                               QStringLiteral("添加脚本")});

            // The three panels follow the order of the tab captions above; the two after this one
            // are created hidden.
            ai->allP = content->addChild(new ui::Node(QStringLiteral("allScripts")));
            ai->NameInputField = ai->allP->addChild(new ui::InputField);
            ai->searchButton = ai->allP->addChild(new ui::Button(QStringLiteral("搜索")));
            ai->searchButton->setAction([ai] { ai->RequestData(); });
            ai->allRobotGroups = ai->allP->addChild(new ui::Container);

            ai->myP = content->addChild(
                new ui::Node(QStringLiteral("myScripts"), ui::Visibility::Hidden));
            ai->MyNameInputField = ai->myP->addChild(new ui::InputField);
            ai->mySearchButton = ai->myP->addChild(new ui::Button(QStringLiteral("搜索")));
            ai->mySearchButton->setAction([ai] { ai->MyRequestData(); });
            ai->myRobotGroups = ai->myP->addChild(new ui::Container);

            ai->addP = content->addChild(
                new ui::Node(QStringLiteral("addScript"), ui::Visibility::Hidden));
            ai->addNameInputField = ai->addP->addChild(new ui::InputField);
            ai->addInfoInputField = ai->addP->addChild(new ui::InputField);
            ai->addCmdInputField = ai->addP->addChild(new ui::InputField);
            ai->addButton = ai->addP->addChild(new ui::Button(QStringLiteral("添加")));
            ai->addButton->setAction([ai] { ai->AddScript(); });

            // Copying changes nothing of anybody else's; sharing publishes, deleting destroys and
            // running off line starts the script, so those three ask first.
            ai->AllIteamUI =
                rowTemplate(ai, seams, {{QStringLiteral("下载"), &Ai::AllItemUI::DownloadToMy}});
            // Each entry gives caption, method, question and accept caption; the download entry
            // above omits the last two and so runs without asking. A question must keep its %1,
            // the place where QString::arg puts the script's name.
            ai->MyIteamUI = rowTemplate(
                ai, seams,
                {{QStringLiteral("分享"), &Ai::AllItemUI::UploadAndShare,
                  QStringLiteral("把脚本“%1”分享给所有人？分享后，每位玩家都能看到并下载它。"),
                  QStringLiteral("分享")},
                 {QStringLiteral("删除"), &Ai::AllItemUI::DeleteData,
                  QStringLiteral("删除脚本“%1”？删除后无法恢复。"), QStringLiteral("删除")},
                 {QStringLiteral("离线挂机"), &Ai::AllItemUI::StartOffHook,
                  QStringLiteral("让服务器在你离线时运行脚本“%1”？它会用你的角色执行其中的指令。"),
                  QStringLiteral("开始挂机")}});
            return page;
        },
        owner);
}

} // namespace ScriptStoreScene
