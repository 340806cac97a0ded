// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripts/ScriptRow.h"

#include "core/CredentialStore.h"
#include "core/HttpClient.h"
#include "home/CommandList.h"
#include "home/QuickBar.h"
#include "scripts/StoreRequests.h"

#include <QPointer>

namespace scripts {

namespace Store = StoreRequests;

// Carries out the operations of one listed script. Running here, adding to the quick bar and
// showing details work from the labels and the stored commands, while the other operations send
// requests through m_seams. Those requests look up a client node first and report through it,
// because the row may be gone when the answer comes. The labels start null and must be set before
// an operation reads them.
ScriptRow::ScriptRow(ui::Node *row, const core::Seams &seams)
    : ui::Component(row)
    , m_seams(seams)
{}

bool ScriptRow::runHere()
{
    // With no quick bar to be found nothing can run, and false tells the caller so.
    home::QuickBar *bar = home::QuickBar::of(node());
    if (!bar)
        return false;
    return bar->runList(this, nameLabel->text(), home::CommandList::parse(commands));
}

void ScriptRow::addToQuickBar()
{
    if (home::QuickBar *bar = home::QuickBar::of(node()))
        bar->openEditor(nameLabel->text(), commands);
}

QString ScriptRow::details() const
{
    // Parsed by the same call as in runHere, so the text lists the very commands that would be
    // handed to the quick bar. With name A, info B and commands x and y, the result is A, B, an
    // empty line, the heading with the count 2, then x and y on lines of their own. An empty info
    // leaves out its line.
    const QStringList list = home::CommandList::parse(commands);
    QString text = nameLabel->text();
    if (!infoLabel->text().isEmpty())
        text += QStringLiteral("\n") + infoLabel->text();
    text += QStringLiteral("\n\n");
    text += list.isEmpty() ? QStringLiteral("（没有可在此运行的指令）")
                           : QStringLiteral("指令（%1 条）：\n").arg(list.size()) +
                                 list.join(QLatin1Char('\n'));
    return text;
}

void ScriptRow::downloadScript()
{
    changeStatus(Store::Private, QStringLiteral("下载成功！"));
}

void ScriptRow::shareScript()
{
    changeStatus(Store::Shared, QStringLiteral("分享成功！"));
}

void ScriptRow::changeStatus(int status, const QString &success)
{
    // Looked up while the row still exists. The callback holds only the client and the success
    // text, by value, and never touches the row, which a rebuild of the list can destroy before
    // the answer arrives.
    ui::Node *client = Store::clientOf(node());
    m_seams.http->postForm(
        Store::url(client, QStringLiteral("/tavo/tavoAi/veskStatus")),
        {{QStringLiteral("status"), QString::number(status)},
         {QStringLiteral("id"), id},
         {QStringLiteral("userName"), Store::userName(m_seams)}},
        Store::authorization(client), Store::answerContext(client),
        [client, success](const std::optional<QByteArray> &body) {
            Store::report(client, body, success);
        },
        core::HttpClient::Wait::Limited);
}

void ScriptRow::deleteScript()
{
    ui::Node *client = Store::clientOf(node());
    // The user name lets the server check that the script is the player's own.
    const QUrl url = core::HttpClient::withQuery(
        Store::url(client, QStringLiteral("/tavo/tavoAi/veskDeleteById"))
            .toString(QUrl::FullyEncoded),
        {{QStringLiteral("id"), id}, {QStringLiteral("userName"), Store::userName(m_seams)}});
    // A refreshed list can destroy this row while the request is under way; the guarded pointer
    // then becomes null instead of dangling.
    QPointer<ScriptRow> self(this);
    m_seams.http->get(
        url, Store::authorization(client), Store::answerContext(client),
        [self, client](const std::optional<QByteArray> &body) {
            // report comes first in the condition, so the outcome is reported even when the row
            // has gone. The row is removed only when report returns true and the row still exists.
            if (Store::report(client, body, QStringLiteral("删除成功！")) && self)
                self->node()->destroy();
        },
        core::HttpClient::Wait::Limited);
}

void ScriptRow::runOffline()
{
    // The password arrives in a callback that may run after the row has gone, so the id, the user
    // name and the seams are copied here and captured by value instead of through this.
    const QString scriptId = id;
    const QString user = Store::userName(m_seams);
    const core::Seams seams = m_seams;
    ui::Node *client = Store::clientOf(node());
    m_seams.credentials->read(
        Store::credentialKey(client, user), Store::answerContext(client),
        [seams, client, scriptId, user](core::CredentialStore::Status status,
                                        const QString &password) {
            // A successful read that yields an empty password is treated like a failed one: the
            // player gets a notice and no request is sent.
            if (status != core::CredentialStore::Status::Ok || password.isEmpty()) {
                // Without the remembered password the server could only refuse.
                Store::notifyLocal(client, QStringLiteral("没有保存的密码，请重新登录后再试！"));
                return;
            }
            seams.http->postForm(
                Store::url(client, QStringLiteral("/tavo/tavoAi/startVesk")),
                {{QStringLiteral("userName"), user},
                 {QStringLiteral("passWord"), password},
                 {QStringLiteral("id"), scriptId}},
                Store::authorization(client), Store::answerContext(client),
                [client](const std::optional<QByteArray> &body) {
                    Store::report(client, body, QStringLiteral("离线挂机成功！"));
                },
                core::HttpClient::Wait::Limited);
        });
}

} // namespace scripts
