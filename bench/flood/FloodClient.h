// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QSocketNotifier>

#include <mutex>

class QQuickWindow;

namespace flood {

// The client side of a flood: watches the real window's frames and answers the driver's commands
// on standard input ("start", "stop" prints the frame gaps since start as one JSON line, "quit").
// With startup reporting on, prints "first-frame <ms>" once the first frame is on screen.
class FloodClient : public QObject
{
    Q_OBJECT

public:
    FloodClient(QQuickWindow *window, qint64 launchedAtMs);

private:
    void frameSwapped();
    void readCommand();
    void report();

    QQuickWindow *m_window;
    QSocketNotifier m_input;
    QElapsedTimer m_clock;
    qint64 m_launchedAtMs;
    bool m_firstFrameReported = false;
    bool m_recording = false;
    qint64 m_lastFrameNs = -1;
    QList<double> m_gapsMs;
    QByteArray m_pending;
    std::mutex m_mutex; // the frame counters; a render thread writes them
};

} // namespace flood
