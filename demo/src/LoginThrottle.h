// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QString>

namespace demo {

// Limits password guessing: after too many failed logins within the window, a user name and an
// address are refused (even with the right password) until their oldest failure leaves the
// window. A success forgets the user's failures.
class LoginThrottle
{
public:
    LoginThrottle();

    bool allowed(const QString &user, const QHostAddress &peer);
    void failed(const QString &user, const QHostAddress &peer);
    void succeeded(const QString &user);

    void setLimits(int perUser, int perAddress, qint64 windowMs);

    static constexpr int DefaultPerUser = 5;
    static constexpr int DefaultPerAddress = 20;
    static constexpr qint64 DefaultWindowMs = 5 * 60 * 1000;

private:
    static QString addressKey(const QHostAddress &peer);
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
