// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/CredentialStore.h"

#include <QHash>

namespace core {

// A credential store held in memory, for tests. It answers on the next turn of the event loop,
// as the real store does; setAvailable(false) plays "no secure store on this device".
class MemoryCredentialStore : public CredentialStore
{
    Q_OBJECT

public:
    using CredentialStore::CredentialStore;

    void read(const QString &key, QObject *context, ReadCallback done) override;
    void write(const QString &key, const QString &value, QObject *context,
               WriteCallback done) override;
    void remove(const QString &key, QObject *context, WriteCallback done) override;

    void setAvailable(bool available) { m_available = available; }
    bool isAvailable() const { return m_available; }

    bool contains(const QString &key) const { return m_values.contains(key); }
    QString value(const QString &key) const { return m_values.value(key); }
    QHash<QString, QString> values() const { return m_values; }
    // Puts a value in place at once, as if stored in an earlier run.
    void insert(const QString &key, const QString &value) { m_values.insert(key, value); }
    void clear() { m_values.clear(); }

    int readCount() const { return m_reads; }
    int writeCount() const { return m_writes; }

private:
    QHash<QString, QString> m_values;
    bool m_available = true;
    int m_reads = 0;
    int m_writes = 0;
};

} // namespace core
