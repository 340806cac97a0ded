// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/DelayQueue.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

// One timer over a queue of due times: every request runs once, one delay after itself.
class TestDelayQueue : public QObject
{
    Q_OBJECT

private slots:
    void eachRequestRunsOneDelayAfterItself()
    {
        QObject owner;
        QElapsedTimer clock;
        clock.start();
        QList<qint64> ran;
        auto *queue = new core::DelayQueue(
            200ms, [&] { ran << clock.elapsed(); }, &owner);

        QList<qint64> asked;
        for (int wait : {0, 60, 70, 130}) {
            QTest::qWait(wait - int(clock.elapsed()));
            asked << clock.elapsed();
            queue->request();
        }
        QTRY_COMPARE(ran.size(), asked.size());
        for (qsizetype i = 0; i < asked.size(); ++i) {
            const qint64 after = ran.at(i) - asked.at(i);
            // Never early; late only by what a busy machine costs, not by a later request.
            QVERIFY2(after >= 200 && after < 300,
                     qPrintable(QStringLiteral("request %1 ran after %2 ms").arg(i).arg(after)));
        }
        // Not merged: the first ran before the last one was even due.
        QVERIFY(ran.constFirst() < asked.constLast() + 200);
        QCOMPARE(queue->pending(), 0);
    }

    void aBurstRunsOncePerRequest()
    {
        QObject owner;
        int runs = 0;
        auto *queue = new core::DelayQueue(
            50ms, [&] { ++runs; }, &owner);
        for (int i = 0; i < 5000; ++i)
            queue->request();
        QCOMPARE(queue->pending(), 5000);
        QTest::qWait(20);
        QCOMPARE(runs, 0);
        QTRY_COMPARE(runs, 5000);
        QCOMPARE(queue->pending(), 0);
        // Idle again, a new request waits its own full delay.
        QElapsedTimer clock;
        clock.start();
        queue->request();
        QTRY_COMPARE(runs, 5001);
        QVERIFY(clock.elapsed() >= 50);
    }

    void pendingRequestsGoWithTheOwner()
    {
        int runs = 0;
        auto owner = std::make_unique<QObject>();
        auto *queue = new core::DelayQueue(
            30ms, [&] { ++runs; }, owner.get());
        queue->request();
        owner.reset();
        QTest::qWait(80);
        QCOMPARE(runs, 0);
    }

    void anActionMayEndTheQueue()
    {
        auto *owner = new QObject;
        QPointer<QObject> watched(owner);
        int runs = 0;
        auto *queue = new core::DelayQueue(
            10ms,
            [&] {
                ++runs;
                delete owner;
            },
            owner);
        queue->request();
        queue->request();
        QTRY_VERIFY(watched.isNull());
        QTest::qWait(40);
        QCOMPARE(runs, 1);
    }
};

QTEST_GUILESS_MAIN(TestDelayQueue)
#include "tst_delayqueue.moc"
