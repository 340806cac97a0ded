// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/CommandRunner.h"

#include <QSignalSpy>
#include <QTest>

#include <deque>

using home::CommandRunner;

// The pacing of a run through the time seam: the test holds every wait and lets it pass.
class TestCommandRunner : public QObject
{
    Q_OBJECT

    QStringList m_sent;
    // While this is false the send callback refuses every command, which is how a test cuts the
    // connection in the middle of a run.
    bool m_connected = true;
    struct Pending
    {
        std::chrono::milliseconds delay;
        std::function<void()> fire;
    };
    // Waits in the order they were scheduled. Stopping a run leaves its wait in here, so a test
    // can still let it come due.
    std::deque<Pending> m_waits;
    std::unique_ptr<CommandRunner> m_runner;
    QObject m_button;
    QObject m_otherButton;

    // Lets the oldest wait pass; false when none is pending.
    bool pass()
    {
        if (m_waits.empty())
            return false;
        // The entry is taken off the queue before it fires, because firing can send a command and
        // push the next wait onto the same deque.
        Pending next = std::move(m_waits.front());
        m_waits.pop_front();
        next.fire();
        return true;
    }

private slots:
    void init()
    {
        m_sent.clear();
        m_waits.clear();
        m_connected = true;
        // A new runner for each test, so no run carries over. The callback's result tells the
        // runner whether the command went out; false ends the run.
        m_runner = std::make_unique<CommandRunner>(
            [this](const QString &command) {
                if (!m_connected)
                    return false;
                m_sent.append(command);
                return true;
            },
            nullptr);
        // Must be set before start(), or the first pause would not land in m_waits and pass()
        // would have nothing to fire.
        m_runner->setWait([this](std::chrono::milliseconds delay, std::function<void()> fire) {
            m_waits.push_back({delay, std::move(fire)});
        });
    }

    void sendsOneThenTheNextAfterThePause()
    {
        QVERIFY(m_runner->start(&m_button, "练功", {"a", "b", "c"}));
        QCOMPARE(m_sent, QStringList{"a"});
        QCOMPARE(m_runner->progress(), QStringLiteral("运行中 1/3"));
        QCOMPARE(m_waits.size(), 1u);
        QCOMPARE(m_waits.front().delay, std::chrono::milliseconds(300));
        QVERIFY(pass());
        QCOMPARE(m_sent, (QStringList{"a", "b"}));
        QCOMPARE(m_runner->progress(), QStringLiteral("运行中 2/3"));
        // Attached just before the last wait passes, so the count of 1 belongs to the step that
        // sends "c".
        QSignalSpy ended(m_runner.get(), &CommandRunner::ended);
        QVERIFY(pass());
        QCOMPARE(m_sent, (QStringList{"a", "b", "c"}));
        // After the last command nothing waits, and the run is over.
        QVERIFY(m_waits.empty());
        QVERIFY(!m_runner->running());
        QCOMPARE(m_runner->progress(), QString());
        QCOMPARE(ended.count(), 1);
    }

    void stopDropsTheRest()
    {
        QVERIFY(m_runner->start(&m_button, "练功", {"a", "b", "c"}));
        m_runner->stop();
        QVERIFY(!m_runner->running());
        // The wait already scheduled comes due and sends nothing.
        QVERIFY(pass());
        QCOMPARE(m_sent, QStringList{"a"});
    }

    void oneRunAtATime()
    {
        QVERIFY(m_runner->start(&m_button, "练功", {"a", "b"}));
        QVERIFY(!m_runner->start(&m_otherButton, "回城", {"x"}));
        QVERIFY(m_runner->isRunning(&m_button));
        QVERIFY(!m_runner->isRunning(&m_otherButton));
        QCOMPARE(m_sent, QStringList{"a"});
    }

    void anOldWaitDoesNotDriveANewRun()
    {
        QVERIFY(m_runner->start(&m_button, "练功", {"a", "b"}));
        m_runner->stop();
        // Two waits are now queued: the one after "a" from the stopped run, then the one after
        // "x".
        QVERIFY(m_runner->start(&m_otherButton, "回城", {"x", "y"}));
        // The first run's wait passes first: it must not send the new run's next command.
        QVERIFY(pass());
        QCOMPARE(m_sent, (QStringList{"a", "x"}));
        QVERIFY(pass());
        QCOMPARE(m_sent, (QStringList{"a", "x", "y"}));
    }

    void aCommandThatDoesNotGoOutStopsTheRun()
    {
        QVERIFY(m_runner->start(&m_button, "练功", {"a", "b", "c"}));
        // Cut after "a" has gone out, so the refused command is "b".
        m_connected = false;
        QVERIFY(pass());
        QVERIFY(!m_runner->running());
        m_connected = true;
        // The refused send scheduled no further wait, so a restored connection does not resume the
        // run.
        QVERIFY(!pass());
        QCOMPARE(m_sent, QStringList{"a"});
    }

    void nothingToSendStartsNothing()
    {
        QVERIFY(!m_runner->start(&m_button, "空", {}));
        QVERIFY(!m_runner->running());
        QVERIFY(m_waits.empty());
    }

    void theRealTimerWaitsThePause()
    {
        CommandRunner runner(
            [this](const QString &command) {
                m_sent.append(command);
                return true;
            },
            nullptr);
        // Started before the run, so the measured time includes the whole pause. This runner gets
        // no setWait() and uses its own timer.
        QElapsedTimer clock;
        clock.start();
        QVERIFY(runner.start(&m_button, "练功", {"a", "b"}));
        QTRY_COMPARE(m_sent.size(), 2);
        // Allows 10 ms less than the 300 ms pause, since a timer may fire slightly early.
        QVERIFY2(clock.elapsed() >= 290, qPrintable(QString::number(clock.elapsed())));
    }
};

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestCommandRunner)
#include "tst_commandrunner.moc"
