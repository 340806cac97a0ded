#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace demo {

class AccountStore;

// The answers of the HTTP side: the login and the identity-verification stand-in.
class HttpApi
{
public:
    static QJsonObject login(AccountStore &accounts, const QByteArray &formBody);
    // authorization is the raw "Authorization" header; an empty appcode accepts nothing.
    static QJsonObject identityCheck(const QString &appcode, const QByteArray &authorization,
                                     const QByteArray &rawQuery, bool *authorized);
};

} // namespace demo
