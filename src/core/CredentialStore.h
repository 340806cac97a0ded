// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace core {

// The platform's protected store for secrets (the remembered password). Every call answers
// asynchronously on the main thread, exactly once. There is never a clear-text fallback: when no
// secure store answers, callers get Unavailable and do not remember the secret.
class CredentialStore : public QObject
{
    Q_OBJECT

public:
    enum class Status { Ok, NotFound, Unavailable };

    using ReadCallback = std::function<void(Status, const QString &value)>;
    using WriteCallback = std::function<void(Status)>;

    using QObject::QObject;

    // The callback is dropped if context is destroyed before the answer.
    virtual void read(const QString &key, QObject *context, ReadCallback done) = 0;
    virtual void write(const QString &key, const QString &value, QObject *context,
                       WriteCallback done) = 0;
    // Ok also when there was nothing to remove.
    virtual void remove(const QString &key, QObject *context, WriteCallback done) = 0;
};

} // namespace core
