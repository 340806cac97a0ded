// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LoginThrottle.h"

namespace demo {

namespace {

// Beyond this many tracked keys the stale ones are swept, so a flood of names stays bounded.
const qsizetype kSweepAbove = 10000;

} // namespace

// Keeps two tables of failure times, one per user name and address, one per address alone, both
// read against the clock started here. A login attempt goes through allowed() first; the caller
// then reports the outcome with failed() or succeeded(), since allowed() itself counts nothing.
// Old times are dropped when a key is next checked, or in a sweep once a table has grown large.
LoginThrottle::LoginThrottle()
{
    m_clock.start();
}

void LoginThrottle::setLimits(int perUser, int perAddress, qint64 windowMs)
{
    m_perUser = perUser;
    m_perAddress = perAddress;
    m_windowMs = windowMs;
}

QString LoginThrottle::addressKey(const QHostAddress &peer)
{
    bool v4 = false;
    const quint32 ipv4 = peer.toIPv4Address(&v4);
    return v4 ? QHostAddress(ipv4).toString() : peer.toString();
}

QString LoginThrottle::userKey(const QString &user, const QHostAddress &peer)
{
    // A NUL cannot occur in a user name, so no two pairs share a key.
    return addressKey(peer) + QChar(0) + user;
}

bool LoginThrottle::underLimit(QHash<QString, QList<qint64>> &table, const QString &key, int limit)
{
    const auto it = table.find(key);
    if (it == table.end())
        return true;
    const qint64 oldest = m_clock.elapsed() - m_windowMs;
    // With a window of 300000 ms, a failure recorded at 1000 stops counting when the clock reads
    // 301000.
    it->removeIf([oldest](qint64 at) { return at <= oldest; });
    if (it->isEmpty()) {
        table.erase(it);
        return true;
    }
    // With a limit of 5, the fifth failure still in the window is the one that closes the door.
    return it->size() < limit;
}

void LoginThrottle::record(QHash<QString, QList<qint64>> &table, const QString &key)
{
    if (table.size() > kSweepAbove) {
        const qint64 oldest = m_clock.elapsed() - m_windowMs;
        // last() needs a non-empty list. That holds because record() appends right after creating
        // an entry and underLimit() erases the lists it empties. Times are appended in order, so
        // the last is the newest.
        table.removeIf([oldest](const auto &entry) { return entry.value().last() <= oldest; });
    }
    table[key].append(m_clock.elapsed());
}

bool LoginThrottle::allowed(const QString &user, const QHostAddress &peer)
{
    const bool userOk = underLimit(m_users, userKey(user, peer), m_perUser);
    // A null peer has no address count, here or in failed().
    const bool addressOk = peer.isNull() || underLimit(m_addresses, addressKey(peer), m_perAddress);
    return userOk && addressOk;
}

void LoginThrottle::failed(const QString &user, const QHostAddress &peer)
{
    record(m_users, userKey(user, peer));
    if (!peer.isNull())
        record(m_addresses, addressKey(peer));
}

void LoginThrottle::succeeded(const QString &user, const QHostAddress &peer)
{
    // The address's own count stays, so one good login does not wipe out the failures it had for
    // other names.
    m_users.remove(userKey(user, peer));
}

} // namespace demo
