// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripts/ScriptStorePage.h"

#include "common/TabStrip.h"
#include "core/HttpClient.h"
#include "core/JsonRead.h"
#include "core/Logging.h"
#include "core/MalformedMessage.h"
#include "scripts/ScriptListRecord.h"
#include "scripts/ScriptRow.h"
#include "scripts/StoreRequests.h"
#include "ui/Label.h"

#include <QPointer>

namespace scripts {

namespace Store = StoreRequests;

// Drives the script store page. Once the page has started it loads the shared list and wires the
// tabs; choosing a list tab fetches that list again. Both list answers go through rebuild, which
// replaces the rows only after the whole answer has been mapped. The add form sends its own
// request and is cleared only on success.
ScriptStorePage::ScriptStorePage(ui::Node *page, const core::Seams &seams)
    : ui::Component(page)
    , m_seams(seams)
{
    confirmation = new Confirmation(this);
    connect(page, &ui::Node::started, this, &ScriptStorePage::start);
}

void ScriptStorePage::start()
{
    fetchAllScripts();
    toggles = TabStrip::wire(tabStrip, TabStrip::Depth::Subtree, this,
                             [this](bool value, int i) { onTabToggled(value, i); });
}

void ScriptStorePage::fetchAllScripts()
{
    // The callback works on this page's members, so the page itself is passed as the context.
    // addScript passes the client's instead, since its outcome is reported even when the page has
    // gone.
    m_seams.http->get(
        Store::listUrl(node(), searchField->text(), Store::Shared, std::nullopt),
        Store::authorization(node()), this,
        [this](const std::optional<QByteArray> &body) {
            rebuild(body, allScriptList, allRowTemplate);
        },
        core::HttpClient::Wait::Limited);
}

void ScriptStorePage::fetchMyScripts()
{
    // Differs from the shared list in passing the Private status and the player's user name, where
    // fetchAllScripts passes Shared and no name.
    m_seams.http->get(
        Store::listUrl(node(), mySearchField->text(), Store::Private, Store::userName(m_seams)),
        Store::authorization(node()), this,
        [this](const std::optional<QByteArray> &body) {
            rebuild(body, myScriptList, myRowTemplate);
        },
        core::HttpClient::Wait::Limited);
}

void ScriptStorePage::addScript()
{
    ui::Node *client = Store::clientOf(node());
    m_seams.http->postForm(
        Store::url(client, QStringLiteral("/tavo/tavoAi/addVesk")),
        {{QStringLiteral("userName"), Store::userName(m_seams)},
         {QStringLiteral("name"), addNameField->text()},
         {QStringLiteral("info"), addInfoField->text()},
         {QStringLiteral("cmds"), addCommandsField->text()},
         {QStringLiteral("status"), QString::number(Store::Private)}},
        Store::authorization(client), Store::answerContext(client),
        [client, self = QPointer<ScriptStorePage>(this)](const std::optional<QByteArray> &body) {
            // Cleared only once the store has it, so a refusal loses nothing.
            if (Store::report(client, body, QStringLiteral("添加成功！")) && self)
                self->clearAddForm();
        },
        core::HttpClient::Wait::Limited);
}

void ScriptStorePage::clearAddForm()
{
    for (ui::InputField *field : {addNameField, addInfoField, addCommandsField})
        field->setText(QString());
}

void ScriptStorePage::onTabToggled(bool value, int i)
{
    // Only the toggle that goes on acts. For example, (false, 0) returns here, while (true, 1)
    // shows myScriptsTab, hides the other two and fetches the player's scripts.
    if (!value)
        return;
    allScriptsTab->setShown(i == 0);
    myScriptsTab->setShown(i == 1);
    // Every index other than 0 and 1 leads to the add form, so exactly one of the three tabs is
    // shown; this one needs no fetch.
    addScriptTab->setShown(i != 0 && i != 1);
    if (i == 0)
        fetchAllScripts();
    else if (i == 1)
        fetchMyScripts();
}

void ScriptStorePage::rebuild(const std::optional<QByteArray> &body, ui::Container *list,
                              ui::Template *rowTemplate)
{
    // Each early return below leaves the list untouched, so the player keeps the rows already
    // shown when an answer cannot be read or reports an error.
    const std::optional<Store::Answer> answer = Store::read(node(), body);
    if (!answer)
        return;
    if (!answer->ok()) {
        Store::notify(node(), QStringLiteral("数据请求错误！"));
        return;
    }
    ScriptListRecord page;
    try {
        page = ScriptListRecord::fromJson(
            core::json::object(answer->object, QStringLiteral("result")));
    } catch (const core::MalformedMessage &fault) {
        // A broken list changes nothing: the rows shown stay.
        qCDebug(lcHttp) << "script list dropped:" << fault.reason();
        Store::notify(node(), Store::unreadableNotice);
        return;
    }
    // Must stay after the mapping, which can throw; the old rows go only once their replacements
    // are complete. An answer with no records leaves the list empty.
    list->destroyChildren();
    for (const ScriptRecord &record : page.records) {
        // Both row templates must build nodes that carry a ScriptRow with its labels set, since
        // they are filled at once.
        auto *row = list->create(rowTemplate)->component<ScriptRow>();
        row->nameLabel->setText(record.name);
        row->infoLabel->setText(record.info);
        row->id = record.id;
        row->commands = record.cmds;
    }
}

} // namespace scripts
