// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/CredentialStore.h"

namespace QKeychain {
class Job;
}

namespace core {

// The credential store of the platform through QtKeychain (Secret Service on Linux). A job that
// does not finish within the time-out answers Unavailable; its late answer is ignored. Secrets
// never go anywhere else: no clear-text fallback, never logged.
class KeychainCredentialStore : public CredentialStore
{
    Q_OBJECT

public:
    explicit KeychainCredentialStore(int timeoutMs = 5000, QObject *parent = nullptr);

    static QString serviceName();

    void read(const QString &key, QObject *context, ReadCallback done) override;
    void write(const QString &key, const QString &value, QObject *context,
               WriteCallback done) override;
    void remove(const QString &key, QObject *context, WriteCallback done) override;

private:
    using Finish = std::function<void(QKeychain::Job *job)>;
    // Starts job and calls finish with it, or with nullptr when the time-out came first.
    void run(QKeychain::Job *job, const char *what, Finish finish);

    int m_timeoutMs;
};

} // namespace core
