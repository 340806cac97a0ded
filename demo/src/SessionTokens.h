// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace demo {

// The session tokens an accepted HTTP login hands out: random, held in memory only (a restart
// asks everybody to log in again), looked up by their SHA-256 so the table holds no usable
// token. A user keeps a few at once (several devices); the oldest goes first.
class SessionTokens
{
public:
    QString issue(const QString &user);
    // The user of an "Authorization: Bearer <token>" header value; nullopt for anything else.
    std::optional<QString> userFor(const QByteArray &authorization) const;

    static constexpr int PerUser = 8;

private:
    static QByteArray digest(const QByteArray &token);

    QHash<QByteArray, QString> m_users;         // digest -> user
    QHash<QString, QList<QByteArray>> m_issued; // user -> digests, oldest first
};

} // namespace demo
