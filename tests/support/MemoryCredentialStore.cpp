// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MemoryCredentialStore.h"

#include <QPointer>
#include <QTimer>

namespace core {

// Answers reads, writes and removals from a hash, settling the outcome while the call runs and
// handing it over later through a zero timer. A read therefore does not see a write made after it,
// even one made before its callback runs. The callback is dropped if it is empty or if the context
// given with it has been destroyed in the meantime.
void MemoryCredentialStore::read(const QString &key, QObject *context, ReadCallback done)
{
    ++m_reads;
    // Kept apart from the QPointer, which is null both for a context that died and for one that
    // was not given; a request without a context still gets its answer.
    const bool hasContext = context != nullptr;
    // The answer reflects the store when the request was made.
    Status status = Status::Unavailable;
    QString value;
    if (m_available) {
        const auto it = m_values.constFind(key);
        status = it == m_values.constEnd() ? Status::NotFound : Status::Ok;
        if (status == Status::Ok)
            value = *it;
    }
    // The store is the timer's context, so destroying the store before the next turn cancels the
    // answer.
    QTimer::singleShot(0, this,
                       [hasContext, guard = QPointer<QObject>(context), done, status, value] {
                           if ((hasContext && !guard) || !done)
                               return;
                           done(status, value);
                       });
}

void MemoryCredentialStore::write(const QString &key, const QString &value, QObject *context,
                                  WriteCallback done)
{
    ++m_writes;
    const bool hasContext = context != nullptr;
    // While unavailable the values stay untouched, yet the attempt has been counted as a write.
    const Status status = m_available ? Status::Ok : Status::Unavailable;
    if (m_available)
        m_values.insert(key, value);
    QTimer::singleShot(0, this, [hasContext, guard = QPointer<QObject>(context), done, status] {
        if ((hasContext && !guard) || !done)
            return;
        done(status);
    });
}

void MemoryCredentialStore::remove(const QString &key, QObject *context, WriteCallback done)
{
    ++m_writes;
    const bool hasContext = context != nullptr;
    // Removing a key that is not there still answers Ok, where a read of it gives NotFound.
    const Status status = m_available ? Status::Ok : Status::Unavailable;
    if (m_available)
        m_values.remove(key);
    QTimer::singleShot(0, this, [hasContext, guard = QPointer<QObject>(context), done, status] {
        if ((hasContext && !guard) || !done)
            return;
        done(status);
    });
}

} // namespace core
