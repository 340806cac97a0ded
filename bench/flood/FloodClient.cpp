// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FloodClient.h"

#include "Percentiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QQuickWindow>

#include <cstdio>
#include <unistd.h>

namespace flood {

// Times the window's frames and obeys line commands from standard input, printing results to
// standard output. Frame times may arrive on the render thread while commands run on this object's
// thread, so the recording state is shared under m_mutex. A "start" clears the gaps, swaps then
// add to them, and "stop" prints the summary.
FloodClient::FloodClient(QQuickWindow *window, qint64 launchedAtMs)
    : m_window(window)
    , m_input(STDIN_FILENO, QSocketNotifier::Read)
    , m_launchedAtMs(launchedAtMs)
{
    m_clock.start();
    // A direct call takes the time at the swap itself; a queued one would add the wait for this
    // thread's event loop.
    connect(window, &QQuickWindow::frameSwapped, this, &FloodClient::frameSwapped,
            Qt::DirectConnection);
    connect(&m_input, &QSocketNotifier::activated, this, &FloodClient::readCommand);
}

void FloodClient::frameSwapped()
{
    // With a render thread this runs there, hence the lock.
    const qint64 now = m_clock.nsecsElapsed();
    if (!m_firstFrameReported) {
        m_firstFrameReported = true;
        // Wall-clock time, because the launch may have been stamped by the parent process.
        const qint64 ms = QDateTime::currentMSecsSinceEpoch() - m_launchedAtMs;
        QMetaObject::invokeMethod(
            this,
            [ms] {
                std::printf("first-frame %lld\n", static_cast<long long>(ms));
                std::fflush(stdout);
            },
            Qt::QueuedConnection);
    }
    const std::lock_guard lock(m_mutex);
    // The first frame after "start" only sets the base: swaps at 10, 26 and 43 ms give gaps of 16
    // and 17.
    if (m_recording && m_lastFrameNs >= 0)
        m_gapsMs.append(double(now - m_lastFrameNs) / 1e6);
    m_lastFrameNs = now;
}

void FloodClient::readCommand()
{
    char buffer[256];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    // At end of input the descriptor stays readable, so the notifier is turned off before
    // quitting.
    if (n <= 0) {
        m_input.setEnabled(false);
        QCoreApplication::quit();
        return;
    }
    // A read may end in the middle of a command; the rest waits here for its newline.
    m_pending.append(buffer, n);
    qsizetype end;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QByteArray command = m_pending.left(end).trimmed();
        m_pending.remove(0, end + 1);
        // Held through report(), which reads the gaps without locking.
        const std::lock_guard lock(m_mutex);
        if (command == "start") {
            m_gapsMs.clear();
            m_lastFrameNs = -1;
            m_recording = true;
        } else if (command == "stop") {
            m_recording = false;
            report();
        } else if (command == "quit") {
            QCoreApplication::quit();
        }
    }
}

void FloodClient::report()
{
    double max = 0;
    for (double gap : std::as_const(m_gapsMs))
        max = std::max(max, gap);
    std::printf("frames {\"count\":%lld,\"p50_ms\":%.2f,\"p95_ms\":%.2f,\"max_ms\":%.2f}\n",
                static_cast<long long>(m_gapsMs.size()), percentile(m_gapsMs, 50),
                percentile(m_gapsMs, 95), max);
    std::fflush(stdout);
}

} // namespace flood
