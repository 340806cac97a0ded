/*
 * Runs the script store page: switching on a tab shows its panel and, for the two list tabs,
 * requests the list again. Both list answers go through rebuild(), which replaces the rows only
 * after the whole answer has been mapped. The add form posts a new private script and is emptied
 * once the store accepts it. The fields, lists and templates are set from outside and must be
 * there before the page starts.
 */
#include "scripts/AiUI.h"

#include "common/TabStrip.h"
#include "core/HttpClient.h"
#include "core/JsonRead.h"
#include "core/Logging.h"
#include "core/MalformedMessage.h"
#include "scripts/AllItemUI.h"
#include "scripts/Result.h"
#include "scripts/StoreRequests.h"
#include "ui/Label.h"

#include <QPointer>

namespace Ai {

namespace Store = StoreRequests;

AiUI::AiUI(ui::Node *page, const core::Seams &seams)
    : ui::Component(page)
    , m_seams(seams)
{
    confirmation = new Confirmation(this);
    // start() reads the search field and the tab group, which are still null during construction,
    // so it waits for the page.
    connect(page, &ui::Node::started, this, &AiUI::start);
}

void AiUI::start()
{
    // The first load of the shared list is requested directly, before the tab handlers are
    // attached.
    RequestData();
    toggles = TabStrip::wire(tooglesGroup, TabStrip::Depth::Subtree, this,
                             [this](bool value, int i) { SetBirthAddress(value, i); });
}

void AiUI::RequestData()
{
    // The callback uses this page's list and template, so the page itself is the request's
    // context.
    m_seams.http->get(Store::listUrl(NameInputField->text(), Store::Shared, std::nullopt),
                      Store::authorization(), this, [this](const std::optional<QByteArray> &body) {
                          rebuild(body, allRobotGroups, AllIteamUI);
                      });
}

void AiUI::MyRequestData()
{
    // Same path as the shared list, but the query asks for private scripts and carries the user's
    // name.
    m_seams.http->get(
        Store::listUrl(MyNameInputField->text(), Store::Private, Store::userName(m_seams)),
        Store::authorization(), this,
        [this](const std::optional<QByteArray> &body) { rebuild(body, myRobotGroups, MyIteamUI); });
}

void AiUI::AddScript()
{
    // The request isn't bound to this page, which may be gone when the answer comes. The outcome
    // is reported first either way; self is then null and only the clearing is skipped.
    m_seams.http->postForm(Store::url(QStringLiteral("/tavo/tavoAi/addVesk")),
                           {{QStringLiteral("userName"), Store::userName(m_seams)},
                            {QStringLiteral("name"), addNameInputField->text()},
                            {QStringLiteral("info"), addInfoInputField->text()},
                            {QStringLiteral("cmds"), addCmdInputField->text()},
                            {QStringLiteral("status"), QString::number(Store::Private)}},
                           Store::authorization(), Store::answerContext(),
                           [self = QPointer<AiUI>(this)](const std::optional<QByteArray> &body) {
                               // Cleared only once the store has it, so a refusal loses nothing.
                               if (Store::report(body, QStringLiteral("添加成功！")) && self)
                                   self->clearAddForm();
                           });
}

void AiUI::clearAddForm()
{
    for (ui::InputField *field : {addNameInputField, addInfoInputField, addCmdInputField})
        field->setText(QString());
}

void AiUI::SetBirthAddress(bool value, int i)
{
    // The tab being switched off is ignored, so only the newly chosen one changes panels and
    // fetches.
    if (!value)
        return;
    allP->setShown(i == 0);
    myP->setShown(i == 1);
    // Index 0 shows the shared list, 1 the player's own, and every other index the add form, which
    // fetches nothing.
    addP->setShown(i != 0 && i != 1);
    if (i == 0)
        RequestData();
    else if (i == 1)
        MyRequestData();
}

void AiUI::rebuild(const std::optional<QByteArray> &body, ui::Container *list,
                   ui::Template *rowTemplate)
{
    const std::optional<Store::Answer> answer = Store::read(body);
    if (!answer)
        return;
    if (!answer->ok()) {
        Store::notify(QStringLiteral("数据请求错误！"));
        return;
    }
    // Mapped in full before the old rows are touched, and declared outside the try because the
    // rows are built after it.
    Result page;
    try {
        page = Result::fromJson(core::json::object(answer->object, QStringLiteral("result")));
    } catch (const core::MalformedMessage &fault) {
        // A broken list changes nothing: the rows shown stay.
        qCDebug(lcHttp) << "script list dropped:" << fault.reason();
        return;
    }
    // A valid answer without records therefore leaves the list empty.
    list->destroyChildren();
    for (const RecordsItem &record : page.records) {
        auto *row = list->create(rowTemplate)->component<AllItemUI>();
        row->_name->setText(record.name);
        row->_info->setText(record.info);
        // The row's own operations send this id to the store.
        row->id = record.id;
    }
}

} // namespace Ai
