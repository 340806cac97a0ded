// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QString>

namespace demo {

// Limits password guessing: after too many failed logins within the window, a user name is
// refused from the address that failed (even with the right password), and an address that failed
// for too many names is refused for every name, until the oldest failure leaves the window.
// Failures are counted per user name and address, so guesses from one address never lock the
// account's owner out elsewhere. A success forgets that address's failures for the user name.
class LoginThrottle
{
public:
    LoginThrottle();

    bool allowed(const QString &user, const QHostAddress &peer);
    void failed(const QString &user, const QHostAddress &peer);
    void succeeded(const QString &user, const QHostAddress &peer);

    // perUser: failures of one user name from one address.
    void setLimits(int perUser, int perAddress, qint64 windowMs);

    static constexpr int DefaultPerUser = 5;
    static constexpr int DefaultPerAddress = 20;
    static constexpr qint64 DefaultWindowMs = 5 * 60 * 1000;

private:
    static QString addressKey(const QHostAddress &peer);
    static QString userKey(const QString &user, const QHostAddress &peer);
    bool underLimit(QHash<QString, QList<qint64>> &table, const QString &key, int limit);
    void record(QHash<QString, QList<qint64>> &table, const QString &key);

    QElapsedTimer m_clock;
    int m_perUser = DefaultPerUser;
    int m_perAddress = DefaultPerAddress;
    qint64 m_windowMs = DefaultWindowMs;
    QHash<QString, QList<qint64>> m_users;
    QHash<QString, QList<qint64>> m_addresses;
};

} // namespace demo
