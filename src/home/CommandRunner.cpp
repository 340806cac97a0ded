// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/CommandRunner.h"

#include <QTimer>

namespace home {

CommandRunner::CommandRunner(Send send, QObject *parent)
    : QObject(parent)
    , m_send(std::move(send))
    , m_wait([this](std::chrono::milliseconds delay, std::function<void()> fire) {
        // With the runner as context, Qt drops the pending call when the runner is destroyed, so
        // fire never touches a dead object.
        QTimer::singleShot(delay, this, std::move(fire));
    })
{}

bool CommandRunner::start(const QObject *source, const QString &name, const QStringList &commands)
{
    if (running() || commands.isEmpty())
        return false;
    ++m_run;
    m_source = source;
    m_name = name;
    m_commands = commands;
    m_next = 0;
    emit changed();
    sendNext();
    return true;
}

void CommandRunner::stop()
{
    if (!running())
        return;
    finish();
}

QString CommandRunner::progress() const
{
    if (!running())
        return {};
    return QStringLiteral("运行中 %1/%2").arg(sent()).arg(total());
}

void CommandRunner::sendNext()
{
    const QString command = m_commands.at(m_next);
    // Advanced before sending, so sent() already counts this command. During the last one, 3 of 3,
    // running() is therefore false and stop() does nothing; the check after the send ends the run.
    ++m_next;
    const quint64 run = m_run;
    const bool delivered = m_send(command);
    // Sending may have stopped the run already (a connection that just dropped).
    if (run != m_run)
        return;
    // After the last command the run ends at once, without another pause.
    if (!delivered || !running()) {
        finish();
        return;
    }
    emit changed();
    m_wait(Pause, [this, run] {
        if (run == m_run && running())
            sendNext();
    });
}

void CommandRunner::finish()
{
    // The new number makes a pending wait stale, and tells a sendNext still inside m_send that the
    // run was finished there, so ended is not emitted twice.
    ++m_run;
    m_commands.clear();
    m_next = 0;
    m_source = nullptr;
    m_name.clear();
    emit changed();
    emit ended();
}

} // namespace home
