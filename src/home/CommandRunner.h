// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>

namespace home {

// Sends a command list one command at a time, each next one a pause after the one before, and
// only ever one list: a run starts from a tap and nothing else. Stopping drops what is left.
class CommandRunner : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the quick bar")
    Q_PROPERTY(bool running READ running NOTIFY changed)
    Q_PROPERTY(int sent READ sent NOTIFY changed)
    Q_PROPERTY(int total READ total NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString progress READ progress NOTIFY changed)

public:
    static constexpr std::chrono::milliseconds Pause{300};

    // Sends one command; false when it did not go out (the run then stops).
    using Send = std::function<bool(const QString &)>;
    // Calls fire once after the delay. The time seam: tests hold fire and call it themselves.
    using Wait = std::function<void(std::chrono::milliseconds, std::function<void()> fire)>;

    CommandRunner(Send send, QObject *parent);

    void setWait(Wait wait) { m_wait = std::move(wait); }

    // Sends the first command now and schedules the rest; source tells what started the run
    // (a quick button, a script row). False, and nothing sent, while another run goes on or
    // when there is nothing to send.
    bool start(const QObject *source, const QString &name, const QStringList &commands);
    Q_INVOKABLE void stop();

    bool running() const { return m_next < m_commands.size(); }
    bool isRunning(const QObject *source) const { return running() && m_source == source; }
    int sent() const { return int(m_next); }
    int total() const { return int(m_commands.size()); }
    QString name() const { return m_name; }
    // "运行中 3/10" while running, else empty.
    QString progress() const;

signals:
    void changed();
    // The last command went out, or the run stopped.
    void ended();

private:
    void sendNext();
    void finish();

    Send m_send;
    Wait m_wait;
    QPointer<const QObject> m_source;
    QString m_name;
    QStringList m_commands;
    qsizetype m_next = 0;
    // A wait from an earlier run that is still pending finds another number and does nothing.
    quint64 m_run = 0;
};

} // namespace home
