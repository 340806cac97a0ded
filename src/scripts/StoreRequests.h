// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/HttpClient.h"
#include "core/Seams.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <optional>

class QObject;
namespace ui {
class Node;
}

// What the script store's requests share: addresses, the user name, reading and reporting the
// answers. Every outcome the player sees is a notification titled "通知：". Every request is
// limited to the client's answer deadline, as the login is.
namespace scripts::StoreRequests {

// The script status the server keeps: shared with everybody, or private to its owner.
inline constexpr int Shared = 0;
inline constexpr int Private = 1;

// The HTTP base of the server that from's client plays on, followed by path.
QUrl url(const ui::Node *from, const QString &path);
// The list query: the search text between literal asterisks, then the status, then the user
// name when one is given; every value percent-encoded as UTF-8.
QUrl listUrl(const ui::Node *from, const QString &search, int status,
             const std::optional<QString> &userName);
// The user name of the last accepted login.
QString userName(const core::Seams &seams);
// The credential store's key of userName's password on from's server.
QString credentialKey(const ui::Node *from, const QString &userName);
// "Authorization: Bearer <token>" when the last accepted login of the client that from belongs
// to carried a session token; no header otherwise.
core::HttpClient::Headers authorization(const ui::Node *from);

// The scene root of from's client: answers hold on to it, not to the page or row that asked,
// which may be gone by then. It lives as long as the answer context below.
ui::Node *clientOf(const ui::Node *from);

// Answers that outlive their page or row (a notification is still due) use the message service
// of from's client as their context, so they are dropped only when that whole client goes.
QObject *answerContext(const ui::Node *from);

// Notifications through from's client.
void notify(const ui::Node *from, const QString &text);
// A check made on the device, not an answer of the server: titled "通知".
void notifyLocal(const ui::Node *from, const QString &text);

struct Answer
{
    QString code;
    QJsonObject object;
    bool ok() const { return code == QLatin1String("200"); }
};
// The notices of a request that got no usable answer, the same as the login's.
inline const QString unreachableNotice = QStringLiteral("无法连接服务器，请检查网络后重试。");
inline const QString unreadableNotice = QStringLiteral("服务器的回答无法识别，请稍后再试。");

// The answer when it is a JSON object with a "code"; nullopt when none came (no connection, a
// refused redirect, an answer over the cap, the deadline) or it is malformed, each of which is
// shown to the player through from's client.
std::optional<Answer> read(const ui::Node *from, const std::optional<QByteArray> &body);
// Shows success on "200" and the server's "message" otherwise; true on success.
bool report(const ui::Node *from, const std::optional<QByteArray> &body, const QString &success);

} // namespace scripts::StoreRequests
