// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

namespace home {

// System notifications while the window is not active (Linux: org.freedesktop.Notifications on
// the session bus). One at a time: each replaces the one before; and at most one per kind in any
// 10 s, so a busy channel does not flood the desktop.
class DesktopNotifications : public QObject
{
    Q_OBJECT

public:
    enum class Kind { Mention, Fight, Connection };
    static constexpr qint64 IntervalMs = 10'000;

    // Hands one notification to the system; replaces: the id of the one to replace (0: none).
    // Gets back the new id, possibly later.
    using Send = std::function<void(const QString &title, const QString &body, quint32 replaces,
                                    std::function<void(quint32 id)> sent)>;

    explicit DesktopNotifications(QObject *parent);

    // The seams: how a notification goes out, the clock in milliseconds, and whether the player
    // is looking at the window.
    void setSend(Send send) { m_send = std::move(send); }
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }
    void setWindowActive(std::function<bool()> active) { m_windowActive = std::move(active); }

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool enabled() const { return m_enabled; }

    // Raises it unless turned off, the window is active or this kind had one within IntervalMs;
    // true when it went out.
    bool notify(Kind kind, const QString &title, const QString &body);

private:
    Send m_send;
    std::function<qint64()> m_clock;
    std::function<bool()> m_windowActive;
    bool m_enabled = true;
    QHash<int, qint64> m_lastByKind;
    quint32 m_shownId = 0;
};

} // namespace home
