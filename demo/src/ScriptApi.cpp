// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptApi.h"

#include "AccountStore.h"
#include "FormFields.h"
#include "ScriptStore.h"
#include "ScriptWriteQuota.h"

#include <QJsonArray>

namespace demo {

namespace {

// Each handler parses its raw bytes into FormFields, refuses a userName that is not the session's
// user, checks the remaining input and only then turns to the store. Refusals and results alike
// come back as a JSON object whose "code" is "200" or "400"; list puts its data under "result"
// instead of a message. The handlers that write scripts ask the quota last, right before the store
// call, because a granted request is counted at once. startOffLine checks the password as well and
// changes no script.
QJsonObject failure(const QString &message)
{
    return {{QLatin1String("code"), QLatin1String("400")}, {QLatin1String("message"), message}};
}

QJsonObject ok(const QString &message)
{
    return {{QLatin1String("code"), QLatin1String("200")}, {QLatin1String("message"), message}};
}

// "0" or "1"; -1 for anything else.
int statusOf(const QString &text)
{
    // The comparison is exact, so "01" or " 1" gives -1. Callers test for a negative value before
    // they use the result as a status.
    if (text == QLatin1String("0"))
        return ScriptStore::Shared;
    if (text == QLatin1String("1"))
        return ScriptStore::Private;
    return -1;
}

// Looks for Unicode control and format characters, so invisible ones such as a zero-width space
// are refused too. With newlinesAllowed, line feed, carriage return and tab pass; this is used for
// cmds, which may span lines, while name and info must stay on one line.
bool hasControl(const QString &text, bool newlinesAllowed)
{
    for (const QChar c : text) {
        if (newlinesAllowed && (c == u'\n' || c == u'\r' || c == u'\t'))
            continue;
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return true;
    }
    return false;
}

const QString kNoSuchScript = QStringLiteral("脚本不存在");
const QString kNoSuchUser = QStringLiteral("用户不存在");
const QString kNotStored = QStringLiteral("保存失败，请稍后再试");
const QString kTooOften = QStringLiteral("操作太频繁，请稍后再试");
const QString kTooMany = QStringLiteral("脚本数量已达上限，请先删除一些");

// A request may name its user, but only the one its token belongs to.
bool namesSomebodyElse(const FormFields &form, const QString &user)
{
    // A request that leaves userName out passes, and the handlers then work with the session's
    // user alone.
    return form.contains(QStringLiteral("userName")) &&
           form.value(QStringLiteral("userName")) != user;
}

QJsonObject somebodyElse()
{
    return failure(QStringLiteral("用户名与登录不符"));
}

} // namespace

ScriptApi::ScriptApi(ScriptStore &scripts, AccountStore &accounts, ScriptWriteQuota &quota)
    : m_scripts(scripts)
    , m_accounts(accounts)
    , m_quota(quota)
{}

QJsonObject ScriptApi::list(const QByteArray &rawQuery, const QString &user) const
{
    const FormFields query = FormFields::parse(rawQuery);
    const int status = statusOf(query.value(QStringLiteral("status")));
    if (status < 0)
        return failure(QStringLiteral("status 只能是 0 或 1"));
    // Private scripts are listed only to their owner.
    if (namesSomebodyElse(query, user))
        return somebodyElse();
    // Without a name field the pattern is "*", which matches every script. A name field that is
    // present but empty is passed on as it is and matches only an empty name.
    const QString pattern = query.contains(QStringLiteral("name"))
                                ? query.value(QStringLiteral("name"))
                                : QStringLiteral("*");
    // The store reads an empty owner as "no owner filter". That is right for shared scripts; for
    // private ones the user must not be empty, or the filter would fall away.
    const QList<ScriptStore::Script> found =
        m_scripts.find(pattern, status, status == ScriptStore::Private ? user : QString());
    QJsonArray records;
    // Only the records are cut off, not the total: with 250 matches the answer carries 200 records
    // and a total of 250, still as one page.
    for (qsizetype i = 0; i < found.size() && i < MaxListed; ++i)
        records.append(found.at(i).toRecord());
    const QJsonObject result{{QLatin1String("records"), records},
                             {QLatin1String("total"), int(found.size())},
                             {QLatin1String("size"), MaxListed},
                             {QLatin1String("current"), 1},
                             {QLatin1String("orders"), QJsonArray()},
                             {QLatin1String("searchCount"), true},
                             {QLatin1String("pages"), found.isEmpty() ? 0 : 1}};
    return {{QLatin1String("code"), QLatin1String("200")}, {QLatin1String("result"), result}};
}

QJsonObject ScriptApi::add(const QByteArray &formBody, const QString &user)
{
    const FormFields form = FormFields::parse(formBody);
    if (namesSomebodyElse(form, user))
        return somebodyElse();
    // The owner is taken from the session, never from the form. name and info are trimmed before
    // their lengths are checked, while cmds is stored with its surrounding whitespace.
    ScriptStore::Script script;
    script.userName = user;
    script.name = form.value(QStringLiteral("name")).trimmed();
    script.info = form.value(QStringLiteral("info")).trimmed();
    script.cmds = form.value(QStringLiteral("cmds"));
    // A missing status means private. A malformed one becomes -1 here and is refused further down,
    // before anything is stored.
    script.status = form.contains(QStringLiteral("status"))
                        ? statusOf(form.value(QStringLiteral("status")))
                        : int(ScriptStore::Private);
    if (!m_accounts.exists(script.userName))
        return failure(kNoSuchUser);
    if (script.name.isEmpty())
        return failure(QStringLiteral("脚本名称不能为空"));
    // size() counts UTF-16 units, so a character outside the basic plane counts as two of the 32.
    if (script.name.size() > MaxNameChars || hasControl(script.name, false))
        return failure(QStringLiteral("脚本名称太长或含有不能使用的字符"));
    if (script.info.size() > MaxInfoChars || hasControl(script.info, false))
        return failure(QStringLiteral("说明太长或含有不能使用的字符"));
    if (script.cmds.trimmed().isEmpty())
        return failure(QStringLiteral("指令不能为空"));
    if (script.cmds.size() > MaxCmdsChars || hasControl(script.cmds, true))
        return failure(QStringLiteral("指令太长或含有不能使用的字符"));
    if (script.status < 0)
        return failure(QStringLiteral("status 只能是 0 或 1"));
    // The test runs before the insert: an account with 199 scripts may add one more, one with 200
    // may not.
    if (m_scripts.countOwnedBy(user) >= MaxScriptsPerUser)
        return failure(kTooMany);
    // admit records the write when it grants it, so it has to follow every check that can still
    // refuse; otherwise mistyped forms would use up the quota. A store failure after this point
    // still costs one write.
    if (!m_quota.admit(user))
        return failure(kTooOften);
    if (!m_scripts.add(script))
        return failure(kNotStored);
    return ok(QStringLiteral("添加成功"));
}

// One request covers three cases. On the user's own script it changes the status, on somebody
// else's shared script status 1 makes a private copy, and status 0 there is refused.
QJsonObject ScriptApi::setStatus(const QByteArray &formBody, const QString &user)
{
    const FormFields form = FormFields::parse(formBody);
    const int status = statusOf(form.value(QStringLiteral("status")));
    if (namesSomebodyElse(form, user))
        return somebodyElse();
    if (status < 0)
        return failure(QStringLiteral("status 只能是 0 或 1"));
    if (!m_accounts.exists(user))
        return failure(kNoSuchUser);
    const std::optional<ScriptStore::Script> script =
        m_scripts.script(form.value(QStringLiteral("id")));
    // Somebody else's private script does not exist for this user.
    if (!script || (script->userName != user && script->status != ScriptStore::Shared))
        return failure(kNoSuchScript);
    if (status != ScriptStore::Private && script->userName != user)
        return failure(QStringLiteral("只能分享自己的脚本"));
    // Only the copy adds a script to the account, so changing the status of an own script stays
    // possible at the limit.
    if (script->userName != user && m_scripts.countOwnedBy(user) >= MaxScriptsPerUser)
        return failure(kTooMany);
    if (!m_quota.admit(user))
        return failure(kTooOften);
    if (script->userName == user) {
        if (!m_scripts.setStatus(script->id, status))
            return failure(kNotStored);
        return ok(status == ScriptStore::Shared ? QStringLiteral("已分享")
                                                : QStringLiteral("已收回到我的脚本"));
    }
    // The copy still holds the source's id and times, but ScriptStore::add ignores that id and
    // sets new times. The shared original stays untouched.
    ScriptStore::Script copy = *script;
    copy.userName = user;
    copy.status = ScriptStore::Private;
    if (!m_scripts.add(copy))
        return failure(kNotStored);
    return ok(QStringLiteral("已复制到我的脚本"));
}

QJsonObject ScriptApi::remove(const QByteArray &rawQuery, const QString &user)
{
    const FormFields query = FormFields::parse(rawQuery);
    if (namesSomebodyElse(query, user))
        return somebodyElse();
    const std::optional<ScriptStore::Script> script =
        m_scripts.script(query.value(QStringLiteral("id")));
    // A missing script and somebody else's private one get the same answer, so the reply does not
    // reveal that a private id exists. A shared script is visible to everybody, so the next check
    // can name the real reason.
    if (!script || (script->userName != user && script->status != ScriptStore::Shared))
        return failure(kNoSuchScript);
    if (script->userName != user)
        return failure(QStringLiteral("只能删除自己的脚本"));
    if (!m_quota.admit(user))
        return failure(kTooOften);
    if (!m_scripts.remove(script->id))
        return failure(kNotStored);
    return ok(QStringLiteral("删除成功"));
}

QJsonObject ScriptApi::startOffLine(const QByteArray &formBody, const QString &user,
                                    const QHostAddress &peer)
{
    const FormFields form = FormFields::parse(formBody);
    if (namesSomebodyElse(form, user))
        return somebodyElse();
    // The password is checked before the script is looked up, so a session token alone does not
    // get past this point. The peer address goes along to the login check.
    const AccountStore::Login login =
        m_accounts.checkLogin(user, form.value(QStringLiteral("passWord")), peer);
    if (login == AccountStore::Login::Throttled)
        return failure(QStringLiteral("尝试次数过多，请稍后再试"));
    // Every other login result gets one common text, which does not tell a wrong password from an
    // unknown name.
    if (login != AccountStore::Login::Accepted)
        return failure(QStringLiteral("用户名或密码错误"));
    const std::optional<ScriptStore::Script> script =
        m_scripts.script(form.value(QStringLiteral("id")));
    if (!script || (script->userName != user && script->status != ScriptStore::Shared))
        return failure(kNoSuchScript);
    if (script->userName != user)
        return failure(QStringLiteral("只能挂机自己的脚本"));
    return ok(QStringLiteral("离线挂机已受理（演示服务器不会真的运行脚本）"));
}

} // namespace demo
