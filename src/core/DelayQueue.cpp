// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/DelayQueue.h"

#include <QPointer>

namespace core {

DelayQueue::DelayQueue(std::chrono::milliseconds delay, std::function<void()> action,
                       QObject *parent)
    : QObject(parent)
    , m_delay(delay)
    , m_action(std::move(action))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &DelayQueue::runDue);
}

void DelayQueue::request()
{
    m_due.emplace_back(m_delay, Qt::PreciseTimer);
    if (!m_timer.isActive())
        armForFront();
}

void DelayQueue::runDue()
{
    // The action may delete the owner, and this with it.
    const QPointer<DelayQueue> alive(this);
    while (!m_due.empty() && m_due.front().hasExpired()) {
        m_due.pop_front();
        m_action();
        if (!alive)
            return;
    }
    if (!m_due.empty() && !m_timer.isActive())
        armForFront();
}

void DelayQueue::armForFront()
{
    // Rounded up to whole milliseconds, so the timer never wakes before the front is due.
    const qint64 nanos = m_due.front().remainingTimeNSecs();
    const qint64 millis = nanos <= 0 ? 0 : (nanos + 999'999) / 1'000'000;
    m_timer.start(std::chrono::milliseconds(millis));
}

} // namespace core
