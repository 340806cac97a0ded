// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/KeychainCredentialStore.h"
#include "support/MemoryCredentialStore.h"

#include <QUuid>
#include <QtTest>

#include <qt6keychain/keychain.h>

#include <memory>

using core::CredentialStore;
using core::KeychainCredentialStore;
using core::MemoryCredentialStore;
using Status = CredentialStore::Status;

namespace {

// Everything one call answered, for checking "exactly once".
struct Answers
{
    // A write adds a status only, while a read adds one entry to each list, so their sizes show
    // how often a callback ran.
    QList<Status> statuses;
    QStringList values;

    CredentialStore::ReadCallback reader()
    {
        // The callback keeps a pointer to this object, so an Answers has to outlive every call it
        // was passed to.
        return [this](Status status, const QString &value) {
            statuses << status;
            values << value;
        };
    }
    CredentialStore::WriteCallback writer()
    {
        return [this](Status status) { statuses << status; };
    }
};

// A fresh random key for each use keeps tests apart from one another and from entries already in
// the keychain.
QString uniqueKey()
{
    return QStringLiteral("test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Test entries must not stay behind when the bus is a developer's own session.
void removeKey(const QString &key)
{
    auto *job = new QKeychain::DeletePasswordJob(KeychainCredentialStore::serviceName());
    job->setKey(key);
    // The job deletes itself once it has finished, so the pointer must not be used after that.
    job->setAutoDelete(true);
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, [&finished] { finished = true; });
    job->start();
    // Waits for the end of the job, whatever its result: an entry that was not there is no failure
    // here.
    QTRY_VERIFY_WITH_TIMEOUT(finished, 15000);
}

} // namespace

class TestCredentials : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void memoryStoresAndReadsBack();
    void memoryAnswersLater();
    void memoryUnavailableStoresNothing();
    void memoryDropsAnswerForDestroyedContext();

    void keychainRoundTrip();
    void keychainTimeOutAnswersUnavailableOnce();
    void keychainDropsAnswerForDestroyedContext();

private:
    // Tells only that an address for the bus is set, not that a keychain service answers on it.
    bool haveSessionBus() const { return qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"); }
};

void TestCredentials::initTestCase()
{
    // Sends QStandardPaths to separate test folders, away from the user's own files.
    QStandardPaths::setTestModeEnabled(true);
}

void TestCredentials::memoryStoresAndReadsBack()
{
    MemoryCredentialStore store;
    Answers write;
    // Blanks, signs and a non-ASCII character show that the value is kept as it is, without any
    // encoding showing through.
    store.write(QStringLiteral("passWord"), QStringLiteral("p@ss w+rd✔"), this, write.writer());
    QTRY_COMPARE(write.statuses.size(), 1);
    QCOMPARE(write.statuses.first(), Status::Ok);
    QCOMPARE(store.value(QStringLiteral("passWord")), QStringLiteral("p@ss w+rd✔"));

    Answers read;
    store.read(QStringLiteral("passWord"), this, read.reader());
    Answers missing;
    store.read(QStringLiteral("other"), this, missing.reader());
    QTRY_COMPARE(read.statuses.size() + missing.statuses.size(), 2);
    QCOMPARE(read.statuses.first(), Status::Ok);
    QCOMPARE(read.values.first(), QStringLiteral("p@ss w+rd✔"));
    // An unknown key is still answered, with a status of its own and one empty value.
    QCOMPARE(missing.statuses.first(), Status::NotFound);
    QCOMPARE(missing.values.first(), QString());
}

void TestCredentials::memoryAnswersLater()
{
    MemoryCredentialStore store;
    store.insert(QStringLiteral("passWord"), QStringLiteral("x"));
    Answers read;
    Answers write;
    // The read is asked for before the write and must return the old "x", although the write is
    // already on its way when the answer comes.
    store.read(QStringLiteral("passWord"), this, read.reader());
    store.write(QStringLiteral("passWord"), QStringLiteral("y"), this, write.writer());
    // Never from inside the call, as the real store.
    QVERIFY(read.statuses.isEmpty());
    QVERIFY(write.statuses.isEmpty());
    QTRY_COMPARE(read.statuses.size() + write.statuses.size(), 2);
    // Time for a second answer to arrive, which would make the lists below too long.
    QTest::qWait(20);
    QCOMPARE(read.statuses, QList<Status>{Status::Ok});
    QCOMPARE(read.values, QStringList{QStringLiteral("x")});
    QCOMPARE(write.statuses, QList<Status>{Status::Ok});
}

void TestCredentials::memoryUnavailableStoresNothing()
{
    MemoryCredentialStore store;
    store.insert(QStringLiteral("passWord"), QStringLiteral("old"));
    store.setAvailable(false);
    Answers write;
    Answers read;
    store.write(QStringLiteral("passWord"), QStringLiteral("new"), this, write.writer());
    store.read(QStringLiteral("passWord"), this, read.reader());
    QTRY_COMPARE(write.statuses.size() + read.statuses.size(), 2);
    QCOMPARE(write.statuses.first(), Status::Unavailable);
    QCOMPARE(read.statuses.first(), Status::Unavailable);
    QCOMPARE(read.values.first(), QString());
    QCOMPARE(store.value(QStringLiteral("passWord")), QStringLiteral("old"));
    // insert() is not counted, but a refused write is, so one call each is expected.
    QCOMPARE(store.writeCount(), 1);
    QCOMPARE(store.readCount(), 1);
}

void TestCredentials::memoryDropsAnswerForDestroyedContext()
{
    MemoryCredentialStore store;
    Answers gone;
    Answers alive;
    auto context = std::make_unique<QObject>();
    store.write(QStringLiteral("passWord"), QStringLiteral("v"), context.get(), gone.writer());
    store.read(QStringLiteral("passWord"), context.get(), gone.reader());
    // Destroying the context takes away the callbacks but not the work: the value must be stored
    // all the same.
    context.reset();
    // Asked last, so its answer shows that the calls before it have had their turn.
    store.read(QStringLiteral("passWord"), this, alive.reader());
    QTRY_COMPARE(alive.statuses.size(), 1);
    QTest::qWait(20);
    QVERIFY(gone.statuses.isEmpty());
    // The write itself still happened.
    QCOMPARE(store.value(QStringLiteral("passWord")), QStringLiteral("v"));
}

void TestCredentials::keychainRoundTrip()
{
    if (!haveSessionBus())
        QSKIP("no D-Bus session bus (DBUS_SESSION_BUS_ADDRESS unset): run through tools/test, "
              "which starts a private bus with an unlocked gnome-keyring");

    // The store gives up after 10 s and the test waits 15 s, so a stuck service shows as an
    // Unavailable status and not as a missing answer.
    KeychainCredentialStore store(10000);
    const QString key = uniqueKey();
    const QString secret = QStringLiteral("p@ss w+rd&=%✔侠");

    Answers write;
    store.write(key, secret, this, write.writer());
    QTRY_COMPARE_WITH_TIMEOUT(write.statuses.size(), 1, 15000);
    QCOMPARE(write.statuses.first(), Status::Ok);

    Answers read;
    store.read(key, this, read.reader());
    QTRY_COMPARE_WITH_TIMEOUT(read.statuses.size(), 1, 15000);
    QCOMPARE(read.statuses.first(), Status::Ok);
    QCOMPARE(read.values.first(), secret);

    // A second write replaces the first.
    Answers rewrite;
    store.write(key, QStringLiteral("second"), this, rewrite.writer());
    QTRY_COMPARE_WITH_TIMEOUT(rewrite.statuses.size(), 1, 15000);
    QCOMPARE(rewrite.statuses.first(), Status::Ok);
    Answers reread;
    store.read(key, this, reread.reader());
    QTRY_COMPARE_WITH_TIMEOUT(reread.statuses.size(), 1, 15000);
    QCOMPARE(reread.values.first(), QStringLiteral("second"));

    Answers missing;
    store.read(uniqueKey(), this, missing.reader());
    QTRY_COMPARE_WITH_TIMEOUT(missing.statuses.size(), 1, 15000);
    // The key has never been written, so a working service has to report NotFound and not
    // Unavailable.
    QCOMPARE(missing.statuses.first(), Status::NotFound);
    QCOMPARE(missing.values.first(), QString());

    QTest::qWait(50);
    // One answer for each of the three calls after the extra wait, so none of them was answered
    // twice.
    QCOMPARE(write.statuses.size() + read.statuses.size() + missing.statuses.size(), 3);
    removeKey(key);
}

void TestCredentials::keychainTimeOutAnswersUnavailableOnce()
{
    // A time-out far shorter than any Secret Service round trip: the job is still running when
    // it strikes, and its late answer has to be dropped.
    KeychainCredentialStore store(0);
    const QString key = uniqueKey();
    Answers write;
    store.write(key, QStringLiteral("late"), this, write.writer());
    // Even with a time-out of zero the answer comes through the event loop, not from inside the
    // call.
    QVERIFY(write.statuses.isEmpty());
    QTRY_COMPARE(write.statuses.size(), 1);
    // Unavailable means that no answer came in time, not that nothing was stored: with a bus, the
    // value is found further down.
    QCOMPARE(write.statuses.first(), Status::Unavailable);

    Answers read;
    store.read(key, this, read.reader());
    QTRY_COMPARE(read.statuses.size(), 1);
    QCOMPARE(read.statuses.first(), Status::Unavailable);
    QCOMPARE(read.values.first(), QString());

    if (haveSessionBus()) {
        // A patient store behind the timed-out jobs: once it answers, the late jobs have
        // finished too (QtKeychain runs jobs one after another).
        KeychainCredentialStore patient(10000);
        Answers check;
        patient.read(key, this, check.reader());
        QTRY_COMPARE_WITH_TIMEOUT(check.statuses.size(), 1, 15000);
        QCOMPARE(check.statuses.first(), Status::Ok);
        // The write that timed out still reached the keychain, so the entry has to be removed
        // here.
        QCOMPARE(check.values.first(), QStringLiteral("late"));
        removeKey(key);
    } else {
        // Without a bus there is no later job to wait for, so a fixed pause gives a second answer
        // time to appear.
        QTest::qWait(500);
    }
    QCOMPARE(write.statuses.size(), 1);
    QCOMPARE(read.statuses.size(), 1);
}

void TestCredentials::keychainDropsAnswerForDestroyedContext()
{
    KeychainCredentialStore store(10000);
    Answers gone;
    Answers alive;
    auto context = std::make_unique<QObject>();
    // The key does not matter, only that the callback stays silent once its context is gone.
    store.read(uniqueKey(), context.get(), gone.reader());
    context.reset();
    store.read(uniqueKey(), this, alive.reader());
    // Only the fact of an answer counts, not its status, so this test also runs where no session
    // bus is set.
    QTRY_COMPARE_WITH_TIMEOUT(alive.statuses.size(), 1, 15000);
    QTest::qWait(50);
    QVERIFY(gone.statuses.isEmpty());
}

// Callbacks and time-outs need an event loop, but nothing here draws.
QTEST_GUILESS_MAIN(TestCredentials)
#include "tst_credentials.moc"
