// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The demo server's script store routes over a database in memory: the first byte chooses the
// route, the rest is its query or form body, asked as the logged-in user "u". Each input starts
// from one known account with one script (the account is made once).
#include "AccountStore.h"
#include "Database.h"
#include "ScriptApi.h"
#include "ScriptStore.h"
#include "ScriptWriteQuota.h"

#include <QHostAddress>
#include <QJsonObject>
#include <QSqlQuery>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // One database and account for the run: an argon2id hash per input would cost more than
    // the rest of it.
    // Kept for the whole process and never destroyed, so nothing runs after Qt's own statics.
    static demo::Database &db = *new demo::Database;
    static demo::AccountStore *accounts = [] {
        QString error;
        if (!db.open(QString(), &error))
            qFatal("database: %s", qPrintable(error));
        auto *store = new demo::AccountStore(db);
        store->loginOrRegister(QStringLiteral("u"), QStringLiteral("pw"));
        return store;
    }();
    const QString user = QStringLiteral("u");
    QSqlQuery(QStringLiteral("DELETE FROM scripts"), db.connection());
    accounts->throttle() = demo::LoginThrottle();
    demo::ScriptStore scripts(db);
    demo::ScriptWriteQuota quota;
    demo::ScriptApi api(scripts, *accounts, quota);
    api.add("userName=u&name=a&info=b&cmds=look&status=0", user);
    const QByteArray rest(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    switch (data[0] % 5) {
    case 0:
        api.list(rest, user);
        break;
    case 1:
        api.add(rest, user);
        break;
    case 2:
        api.setStatus(rest, user);
        break;
    case 3:
        api.remove(rest, user);
        break;
    default:
        api.startOffLine(rest, user, QHostAddress(QHostAddress::LocalHost));
        break;
    }
    return 0;
}
