// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/DesktopNotifications.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QPointer>
#include <QVariantMap>

#ifdef JIANGHU_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

namespace home {

namespace {
// Sends the notification without waiting for the answer. The callback sent runs later, with the id
// the server assigned, and not at all when there is no session bus or the call fails.
void sendOverDBus(QObject *context, const QString &title, const QString &body, quint32 replaces,
                  std::function<void(quint32)> sent)
{
#ifdef JIANGHU_HAVE_DBUS
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // The arguments streamed in below must match Notify in order and D-Bus type, hence the
    // explicit qint32; -1 leaves the display time to the server.
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // Server text goes in as the body; "body-markup" servers would read "<" as markup, so it is
    // escaped.
    call << QStringLiteral("江湖") << replaces << QString() << title << body.toHtmlEscaped()
         << QStringList() << QVariantMap() << qint32(-1);
    // Owned by context, so destroying context also removes a watcher still waiting for its reply.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [watcher, sent = std::move(sent)] {
                         const QDBusPendingReply<quint32> reply = *watcher;
                         // An error reply carries no id, so the caller keeps the one it had.
                         if (!reply.isError())
                             sent(reply.value());
                         // Deleted later because the watcher is still emitting the signal that
                         // runs this lambda.
                         watcher->deleteLater();
                     });
#else
    Q_UNUSED(context);
    Q_UNUSED(title);
    Q_UNUSED(body);
    Q_UNUSED(replaces);
    Q_UNUSED(sent);
#endif
}
} // namespace

DesktopNotifications::DesktopNotifications(QObject *parent)
    : QObject(parent)
    , m_send([this](const QString &title, const QString &body, quint32 replaces,
                    std::function<void(quint32)> sent) {
        sendOverDBus(this, title, body, replaces, std::move(sent));
    })
    , m_clock([] { return QDateTime::currentMSecsSinceEpoch(); })
    , m_windowActive([] {
        // The cast fails without a GUI application, and the window then counts as inactive, so
        // notifications are not held back.
        return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) &&
               QGuiApplication::applicationState() == Qt::ApplicationActive;
    })
{}

// True means the notification passed the checks and was handed to m_send, not that the desktop
// displayed it.
bool DesktopNotifications::notify(Kind kind, const QString &title, const QString &body)
{
    if (!m_enabled || m_windowActive())
        return false;
    const qint64 now = m_clock();
    const auto last = m_lastByKind.constFind(int(kind));
    // Each kind has its own interval. A refused call leaves the stored time alone, so a steady
    // stream still gets one through whenever the interval has passed.
    if (last != m_lastByKind.constEnd() && now - *last < IntervalMs)
        return false;
    m_lastByKind.insert(int(kind), now);
    // The answer may arrive after this object is gone; the guarded pointer then turns the callback
    // into a no-op.
    const QPointer<DesktopNotifications> self(this);
    // Passing the last known id asks the server to replace that notification instead of stacking a
    // new one; the id is shared by all kinds.
    m_send(title, body, m_shownId, [self](quint32 id) {
        if (self)
            self->m_shownId = id;
    });
    return true;
}

} // namespace home
