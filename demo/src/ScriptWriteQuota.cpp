// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptWriteQuota.h"

namespace demo {

namespace {

// Beyond this many tracked accounts the stale ones are swept, so the table stays bounded.
const qsizetype kSweepAbove = 10000;

} // namespace

ScriptWriteQuota::ScriptWriteQuota()
{
    m_clock.start();
}

void ScriptWriteQuota::setLimit(int writes, qint64 windowMs)
{
    m_writes = writes;
    m_windowMs = windowMs;
}

bool ScriptWriteQuota::admit(const QString &user)
{
    const qint64 now = m_clock.elapsed();
    const qint64 oldest = now - m_windowMs;
    if (m_recent.size() > kSweepAbove)
        m_recent.removeIf([oldest](const auto &entry) {
            return entry.value().isEmpty() || entry.value().last() <= oldest;
        });
    QList<qint64> &times = m_recent[user];
    times.removeIf([oldest](qint64 at) { return at <= oldest; });
    if (times.size() >= m_writes)
        return false;
    times.append(now);
    return true;
}

} // namespace demo
