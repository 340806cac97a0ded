// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/KeychainCredentialStore.h"

#include "core/Logging.h"

#include <QPointer>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <algorithm>
#include <memory>

namespace core {

namespace {

// Reads, writes and removes secrets through QtKeychain jobs and turns each outcome into one Status
// for the caller. Each operation builds a job, sets its key and hands it to run(), which races the
// job against a timer and passes on whichever comes first: the finished job, or nullptr for the
// time-out. The finish callback then drops the answer if the caller's context has died, and
// otherwise maps the job's error through statusOf(). Answers arrive later, through the event loop,
// and stop coming once the store itself is destroyed.
CredentialStore::Status statusOf(const QKeychain::Job *job)
{
    switch (job->error()) {
    case QKeychain::NoError:
        return CredentialStore::Status::Ok;
    case QKeychain::EntryNotFound:
        return CredentialStore::Status::NotFound;
    // Any other error leaves open whether the entry exists, so it must not look like NotFound.
    default:
        return CredentialStore::Status::Unavailable;
    }
}

// What a write or a removal reports: nothing once the caller's context is gone, Unavailable
// when no job ran (it timed out), otherwise what answer makes of the job's status.
std::function<void(QKeychain::Job *)> reportTo(
    QObject *context, CredentialStore::WriteCallback done,
    std::function<CredentialStore::Status(const QKeychain::Job *, CredentialStore::Status)> answer)
{
    // A null QPointer alone cannot tell a context that was never given from one since destroyed;
    // only the second silences the answer.
    const bool hasContext = context != nullptr;
    return [hasContext, guard = QPointer<QObject>(context), done, answer](QKeychain::Job *j) {
        if ((hasContext && !guard) || !done)
            return;
        // Settled before answer is called, because answer reads the error text from the job.
        if (!j) {
            done(CredentialStore::Status::Unavailable);
            return;
        }
        done(answer(j, statusOf(j)));
    };
}

} // namespace

// A negative time-out becomes 0, which expires on the next turn of the event loop.
KeychainCredentialStore::KeychainCredentialStore(int timeoutMs, QObject *parent)
    : CredentialStore(parent)
    , m_timeoutMs(std::max(0, timeoutMs))
{}

QString KeychainCredentialStore::serviceName()
{
    // Entries are found by this name plus the key, so changing it hides everything already stored.
    return QStringLiteral("jianghu");
}

void KeychainCredentialStore::read(const QString &key, QObject *context, ReadCallback done)
{
    auto *job = new QKeychain::ReadPasswordJob(serviceName());
    job->setKey(key);
    const bool hasContext = context != nullptr;
    run(job, "read",
        [key, hasContext, guard = QPointer<QObject>(context), done](QKeychain::Job *j) {
            if ((hasContext && !guard) || !done)
                return;
            if (!j) {
                done(Status::Unavailable, {});
                return;
            }
            const Status status = statusOf(j);
            if (status == Status::Unavailable)
                qCWarning(lcStore) << "keychain read of" << key << "failed:" << j->errorString();
            // The cast holds because run() hands back the very job created above. The text is
            // taken now, since the job deletes itself after finishing.
            done(status, status == Status::Ok
                             ? static_cast<QKeychain::ReadPasswordJob *>(j)->textData()
                             : QString());
        });
}

void KeychainCredentialStore::write(const QString &key, const QString &value, QObject *context,
                                    WriteCallback done)
{
    auto *job = new QKeychain::WritePasswordJob(serviceName());
    job->setKey(key);
    job->setTextData(value);
    run(job, "write", reportTo(context, done, [key](const QKeychain::Job *j, Status status) {
            if (status != Status::Ok)
                qCWarning(lcStore) << "keychain write of" << key << "failed:" << j->errorString();
            // Writing never answers NotFound to the caller.
            return status == Status::Ok ? Status::Ok : Status::Unavailable;
        }));
}

void KeychainCredentialStore::remove(const QString &key, QObject *context, WriteCallback done)
{
    auto *job = new QKeychain::DeletePasswordJob(serviceName());
    job->setKey(key);
    // A missing entry goes from EntryNotFound to NotFound to Ok, without a warning.
    run(job, "remove", reportTo(context, done, [key](const QKeychain::Job *j, Status status) {
            if (status == Status::Unavailable)
                qCWarning(lcStore) << "keychain removal of" << key << "failed:" << j->errorString();
            // Nothing to remove is what the caller wanted.
            return status == Status::Unavailable ? Status::Unavailable : Status::Ok;
        }));
}

void KeychainCredentialStore::run(QKeychain::Job *job, const char *what, Finish finish)
{
    // The job has no parent: a pending Secret Service call must not outlive its job, so the job
    // is only ever deleted by itself once it has finished.
    job->setAutoDelete(true);
    // Without a usable keychain the job then fails, and the caller gets Unavailable, instead of
    // the secret going to plain settings.
    job->setInsecureFallback(false);

    // Shared by both handlers, so finish runs at most once. A time-out does not cancel the job: a
    // write reported as Unavailable may still take effect.
    auto answered = std::make_shared<bool>(false);
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    QPointer<QTimer> timerGuard(timer);

    connect(timer, &QTimer::timeout, this, [answered, finish, timer, what, ms = m_timeoutMs] {
        timer->deleteLater();
        if (*answered)
            return;
        *answered = true;
        qCWarning(lcStore) << "keychain" << what << "did not finish within" << ms << "ms";
        finish(nullptr);
    });
    connect(job, &QKeychain::Job::finished, this,
            [answered, finish, timerGuard](QKeychain::Job *j) {
                // After a time-out the timer may already be deleted when the late job finishes,
                // hence the guard.
                if (timerGuard) {
                    timerGuard->stop();
                    timerGuard->deleteLater();
                }
                if (*answered)
                    return;
                *answered = true;
                finish(j);
            });

    timer->start(m_timeoutMs);
    job->start();
}

} // namespace core
