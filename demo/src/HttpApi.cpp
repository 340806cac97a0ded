// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HttpApi.h"

#include "AccountStore.h"
#include "FormFields.h"
#include "IdNumber.h"
#include "SessionTokens.h"

namespace demo {

namespace {

// Answers the two HTTP requests as JSON objects and keeps no state of its own. The login checks
// the form's name and password from the cheapest test on, hands them to the account store only
// when all pass, and then issues a token for that name. The identity check compares the
// authorization header first and reads the query only after it matches, then lets IdNumber judge
// the number. Refusals before that point carry code "400", while a judged number has code "0" with
// the verdict in "res".
const int kMaxUserChars = 32;
const int kMaxPasswordChars = 128;

QJsonObject failure(const QString &message)
{
    return {{QLatin1String("code"), QLatin1String("400")}, {QLatin1String("message"), message}};
}

QJsonObject identityAnswer(const QString &message, const QString &res, const QString &birthday)
{
    return {{QLatin1String("code"), QLatin1String("0")},
            {QLatin1String("message"), message},
            {QLatin1String("result"), QJsonObject{{QLatin1String("res"), res},
                                                  {QLatin1String("description"), message},
                                                  {QLatin1String("birthday"), birthday}}}};
}

// Format characters count as well as control ones: they are invisible, so a name holding a
// zero-width space (U+200B) would look the same as one without it.
bool hasControl(const QString &text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return true;
    }
    return false;
}

} // namespace

QJsonObject HttpApi::login(AccountStore &accounts, SessionTokens &tokens,
                           const QByteArray &formBody, const QHostAddress &peer)
{
    const FormFields form = FormFields::parse(formBody);
    const QString user = form.value(QStringLiteral("userName"));
    const QString password = form.value(QStringLiteral("passWord"));
    // Only this test trims. The name goes on to the account store and the token as typed, outer
    // spaces included.
    if (user.trimmed().isEmpty())
        return failure(QStringLiteral("用户名不能为空"));
    // size() counts UTF-16 units, so a character outside the basic plane uses up two of the 32.
    if (user.size() > kMaxUserChars)
        return failure(QStringLiteral("用户名太长了"));
    // "✔" is the client's own first connection and the field separator of its frames.
    if (hasControl(user) || user.contains(QChar(0x2714)) ||
        user.contains(QChar::ReplacementCharacter))
        return failure(QStringLiteral("用户名含有不能使用的字符"));
    if (password.isEmpty())
        return failure(QStringLiteral("密码不能为空"));
    if (password.size() > kMaxPasswordChars)
        return failure(QStringLiteral("密码太长了"));
    switch (accounts.loginOrRegister(user, password, peer)) {
    case AccountStore::Login::WrongPassword:
        return failure(QStringLiteral("密码错误"));
    case AccountStore::Login::Throttled:
        return failure(QStringLiteral("尝试次数过多，请稍后再试"));
    // A known name and a newly registered one get the same answer, so the client needs no separate
    // registration step.
    case AccountStore::Login::Accepted:
    case AccountStore::Login::Registered:
        break;
    }
    return {{QLatin1String("code"), QLatin1String("200")},
            {QLatin1String("result"), tokens.issue(user)}};
}

QJsonObject HttpApi::identityCheck(const QString &appcode, const QByteArray &authorization,
                                   const QByteArray &rawQuery, bool *authorized)
{
    *authorized =
        !appcode.isEmpty() && authorization == QByteArrayLiteral("APPCODE ") + appcode.toUtf8();
    if (!*authorized)
        return failure(QStringLiteral("APPCODE 无效"));
    const FormFields query = FormFields::parse(rawQuery);
    const QString idcard = query.value(QStringLiteral("idcard"));
    const QString name = query.value(QStringLiteral("name")).trimmed();

    QString reason;
    // reason is filled whenever no date comes back, and becomes both "message" and "description".
    const std::optional<QDate> born = IdNumber::birthDate(idcard, &reason);
    if (!born)
        return identityAnswer(reason, QStringLiteral("2"), QString());
    // The stand-in has no register of names: any name goes with a valid number.
    if (name.isEmpty())
        return identityAnswer(QStringLiteral("姓名不能为空"), QStringLiteral("2"), QString());
    // The birthday is sent without separators: 7 March 1990 becomes "19900307".
    return identityAnswer(QStringLiteral("一致"), QStringLiteral("1"),
                          born->toString(QStringLiteral("yyyyMMdd")));
}

} // namespace demo
