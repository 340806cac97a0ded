// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QJsonObject>
#include <QString>

namespace demo {

class AccountStore;
class ScriptStore;
class ScriptWriteQuota;

// The answers of the script store's HTTP requests, for the user whose session token the request
// carried. A "userName" in a request must be that user. Only the owner of a script may delete it
// or change its status; anybody may copy a shared one. The demo accepts a request to run a script
// off line but does not run it. Writes count against the account's quota, and an account keeps at
// most MaxScriptsPerUser scripts.
class ScriptApi
{
public:
    ScriptApi(ScriptStore &scripts, AccountStore &accounts, ScriptWriteQuota &quota);

    // GET query: name=*<text>*, status=0|1, userName (status 1 lists the user's own).
    QJsonObject list(const QByteArray &rawQuery, const QString &user) const;
    // POST form: userName, name, info, cmds, status.
    QJsonObject add(const QByteArray &formBody, const QString &user);
    // POST form: status, id, userName. Status 1 on somebody else's shared script copies it.
    QJsonObject setStatus(const QByteArray &formBody, const QString &user);
    // GET query: id, userName.
    QJsonObject remove(const QByteArray &rawQuery, const QString &user);
    // POST form: userName, passWord, id. The password check counts against the login limit.
    QJsonObject startOffLine(const QByteArray &formBody, const QString &user,
                             const QHostAddress &peer);

    static constexpr int MaxNameChars = 32;
    static constexpr int MaxInfoChars = 200;
    static constexpr int MaxCmdsChars = 4000;
    static constexpr int MaxListed = 200;
    // As many as one list answer shows.
    static constexpr int MaxScriptsPerUser = MaxListed;

private:
    ScriptStore &m_scripts;
    AccountStore &m_accounts;
    ScriptWriteQuota &m_quota;
};

} // namespace demo
