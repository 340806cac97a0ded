// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QString>

namespace demo {

// How often one account may change the script store: at most a number of writes (adding,
// copying, sharing, deleting) within a sliding window, across all of the account's sessions.
class ScriptWriteQuota
{
public:
    ScriptWriteQuota();

    // True and counted when the user may write now; false when the quota is used up.
    bool admit(const QString &user);
    void setLimit(int writes, qint64 windowMs);

    static constexpr int DefaultWrites = 30;
    static constexpr qint64 DefaultWindowMs = 60 * 1000;

private:
    QElapsedTimer m_clock;
    int m_writes = DefaultWrites;
    qint64 m_windowMs = DefaultWindowMs;
    QHash<QString, QList<qint64>> m_recent;
};

} // namespace demo
