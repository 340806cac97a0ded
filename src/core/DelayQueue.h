// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>

namespace core {

// Runs an action once for every request, each exactly one delay after its own request, with
// one timer however many requests are pending: a flood of lines costs a queue entry each, not
// a timer each. Requests are never merged or cancelled; they go with the owner.
class DelayQueue : public QObject
{
    Q_OBJECT

public:
    DelayQueue(std::chrono::milliseconds delay, std::function<void()> action, QObject *parent);

    void request();
    qsizetype pending() const { return qsizetype(m_due.size()); }

private:
    void runDue();
    void armForFront();

    std::chrono::milliseconds m_delay;
    std::function<void()> m_action;
    // Due times, earliest first: every request has the same delay, so they arrive in order.
    std::deque<QDeadlineTimer> m_due;
    QTimer m_timer;
};

} // namespace core
