// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripts/StoreRequests.h"

#include "account/LoginSession.h"
#include "core/ClientRoot.h"
#include "core/InfoMessage.h"
#include "core/JsonRead.h"
#include "core/Logging.h"
#include "core/MalformedMessage.h"
#include "core/Preferences.h"
#include "core/ServerList.h"

namespace scripts::StoreRequests {

// Builds the addresses and the authorization header of the script store's requests and turns the
// answers into notifications. Most functions take a node and look up its ClientRoot on each call,
// so nothing is cached here and the result follows the client that node belongs to. Without a
// client they return empty values or do nothing. An answer passes through read, which parses it
// and tells the player when it is unusable; report builds on that to show success or the server's
// message.
QString httpBase(const ui::Node *from)
{
    const ClientRoot *root = ClientRoot::of(from);
    return root ? root->servers()->httpBase() : QString();
}

QUrl url(const ui::Node *from, const QString &path)
{
    // StrictMode yields an invalid QUrl for a malformed address instead of repairing it. Without a
    // client only path is left, a relative URL.
    return QUrl(httpBase(from) + path, QUrl::StrictMode);
}

// Searching "a&b" with status 1 and user name "li" gives ?name=*a%26b*&status=1&userName=li, so
// typed text cannot start a parameter of its own.
QUrl listUrl(const ui::Node *from, const QString &search, int status,
             const std::optional<QString> &userName)
{
    // The asterisks stay literal; only the typed text is encoded.
    QByteArray query =
        "?name=*" + QUrl::toPercentEncoding(search) + "*&status=" + QByteArray::number(status);
    // An absent name leaves the parameter out; an empty one is still sent, as "&userName=".
    if (userName)
        query += "&userName=" + QUrl::toPercentEncoding(*userName);
    return QUrl(httpBase(from) + QStringLiteral("/tavo/tavoAi/list") + QString::fromLatin1(query),
                QUrl::StrictMode);
}

QString userName(const core::Seams &seams)
{
    return seams.preferences->getString(QStringLiteral("userName"));
}

QString credentialKey(const ui::Node *from, const QString &userName)
{
    const ClientRoot *root = ClientRoot::of(from);
    return root ? root->servers()->credentialKey(userName) : QString();
}

core::HttpClient::Headers authorization(const ui::Node *from)
{
    const ClientRoot *root = ClientRoot::of(from);
    const auto *session = root ? root->node()->component<account::LoginSession>() : nullptr;
    const QString token = session ? session->sessionToken() : QString();
    // One check covers no client, no login session and a session without a token.
    if (token.isEmpty())
        return {};
    return {{QByteArrayLiteral("Authorization"), "Bearer " + token.toLatin1()}};
}

ui::Node *clientOf(const ui::Node *from)
{
    ClientRoot *root = ClientRoot::of(from);
    return root ? root->node() : nullptr;
}

QObject *answerContext(const ui::Node *from)
{
    const ClientRoot *root = ClientRoot::of(from);
    return root ? root->infoMessage() : nullptr;
}

void notify(const ui::Node *from, const QString &text)
{
    if (const ClientRoot *root = ClientRoot::of(from); root && root->infoMessage())
        root->infoMessage()->showNotification(InfoMessage::answerTitle, text);
}

void notifyLocal(const ui::Node *from, const QString &text)
{
    if (const ClientRoot *root = ClientRoot::of(from); root && root->infoMessage())
        root->infoMessage()->showNotification(InfoMessage::noticeTitle, text);
}

std::optional<Answer> read(const ui::Node *from, const std::optional<QByteArray> &body)
{
    // Only an absent body counts as unreachable; an empty one goes on to the parser.
    if (!body) {
        notify(from, unreachableNotice);
        return std::nullopt;
    }
    try {
        Answer answer;
        // A MalformedMessage from either step, the object or its code, ends in the same catch, so
        // callers never get a half-filled Answer.
        answer.object = core::json::parseObject(QString::fromUtf8(*body));
        answer.code = core::json::text(answer.object, QStringLiteral("code"));
        return answer;
    } catch (const core::MalformedMessage &fault) {
        qCDebug(lcHttp) << "script store answer dropped:" << fault.reason();
        notify(from, unreadableNotice);
        return std::nullopt;
    }
}

bool report(const ui::Node *from, const std::optional<QByteArray> &body, const QString &success)
{
    // read has already notified the player when it returns nothing, so a second notice here would
    // be a duplicate.
    const std::optional<Answer> answer = read(from, body);
    if (!answer)
        return false;
    if (answer->ok()) {
        notify(from, success);
        return true;
    }
    // read checked only the code, so a refusal may still lack a readable message; the general
    // notice then stands in for it.
    try {
        notify(from, core::json::text(answer->object, QStringLiteral("message")));
    } catch (const core::MalformedMessage &fault) {
        qCDebug(lcHttp) << "script store failure without message:" << fault.reason();
        notify(from, unreadableNotice);
    }
    return false;
}

} // namespace scripts::StoreRequests
