// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripts/ScriptRow.h"

#include "core/CredentialStore.h"
#include "core/HttpClient.h"
#include "scripts/StoreRequests.h"

#include <QPointer>

namespace scripts {

namespace Store = StoreRequests;

ScriptRow::ScriptRow(ui::Node *row, const core::Seams &seams)
    : ui::Component(row)
    , m_seams(seams)
{}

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
    m_seams.http->postForm(
        Store::url(QStringLiteral("/tavo/tavoAi/veskStatus")),
        {{QStringLiteral("status"), QString::number(status)},
         {QStringLiteral("id"), id},
         {QStringLiteral("userName"), Store::userName(m_seams)}},
        Store::authorization(), Store::answerContext(),
        [success](const std::optional<QByteArray> &body) { Store::report(body, success); });
}

void ScriptRow::deleteScript()
{
    // The user name lets the server check that the script is the player's own.
    const QUrl url = core::HttpClient::withQuery(
        Store::url(QStringLiteral("/tavo/tavoAi/veskDeleteById")).toString(QUrl::FullyEncoded),
        {{QStringLiteral("id"), id}, {QStringLiteral("userName"), Store::userName(m_seams)}});
    QPointer<ScriptRow> self(this);
    m_seams.http->get(url, Store::authorization(), Store::answerContext(),
                      [self](const std::optional<QByteArray> &body) {
                          if (Store::report(body, QStringLiteral("删除成功！")) && self)
                              self->node()->destroy();
                      });
}

void ScriptRow::runOffline()
{
    const QString scriptId = id;
    const QString user = Store::userName(m_seams);
    core::HttpClient *http = m_seams.http;
    m_seams.credentials->read(
        QStringLiteral("passWord"), Store::answerContext(),
        [http, scriptId, user](core::CredentialStore::Status status, const QString &password) {
            if (status != core::CredentialStore::Status::Ok || password.isEmpty()) {
                // Without the remembered password the server could only refuse.
                Store::notifyLocal(QStringLiteral("没有保存的密码，请重新登录后再试！"));
                return;
            }
            http->postForm(Store::url(QStringLiteral("/tavo/tavoAi/startVesk")),
                           {{QStringLiteral("userName"), user},
                            {QStringLiteral("passWord"), password},
                            {QStringLiteral("id"), scriptId}},
                           Store::authorization(), Store::answerContext(),
                           [](const std::optional<QByteArray> &body) {
                               Store::report(body, QStringLiteral("离线挂机成功！"));
                           });
        });
}

} // namespace Ai
