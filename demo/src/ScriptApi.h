#pragma once

#include <QByteArray>
#include <QJsonObject>

namespace demo {

class AccountStore;
class ScriptStore;

// The answers of the script store's HTTP requests. Only the owner of a script may delete it or
// change its status; anybody may copy a shared one. The demo accepts a request to run a script
// off line but does not run it.
class ScriptApi
{
public:
    ScriptApi(ScriptStore &scripts, const AccountStore &accounts);

    // GET query: name=*<text>*, status=0|1, userName (required with status 1).
    QJsonObject list(const QByteArray &rawQuery) const;
    // POST form: userName, name, info, cmds, status.
    QJsonObject add(const QByteArray &formBody);
    // POST form: status, id, userName. Status 1 on somebody else's shared script copies it.
    QJsonObject setStatus(const QByteArray &formBody);
    // GET query: id, userName.
    QJsonObject remove(const QByteArray &rawQuery);
    // POST form: userName, passWord, id.
    QJsonObject startOffLine(const QByteArray &formBody) const;

    static constexpr int MaxNameChars = 32;
    static constexpr int MaxInfoChars = 200;
    static constexpr int MaxCmdsChars = 4000;
    static constexpr int MaxListed = 200;

private:
    ScriptStore &m_scripts;
    const AccountStore &m_accounts;
};

} // namespace demo
