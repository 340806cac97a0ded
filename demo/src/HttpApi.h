// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QJsonObject>
#include <QString>

namespace demo {

class AccountStore;
class SessionTokens;

// The answers of the HTTP side: the login and the identity-verification stand-in.
class HttpApi
{
public:
    // An accepted login carries a new session token in "result".
    static QJsonObject login(AccountStore &accounts, SessionTokens &tokens,
                             const QByteArray &formBody, const QHostAddress &peer = {});
    // authorization is the raw "Authorization" header; an empty appcode accepts nothing. A
    // number that is not a valid ID-card number answers "res" "2" with the reason as "message".
    static QJsonObject identityCheck(const QString &appcode, const QByteArray &authorization,
                                     const QByteArray &rawQuery, bool *authorized);
};

} // namespace demo
