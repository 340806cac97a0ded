// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMarginsF>
#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace core {

// What the platform tells the client about the app and the device: whether the app is in the
// foreground, whether the network is reachable, where the on-screen keyboard is, the window's
// safe area. The platform's signals are wired to the setters at start (Client::followPlatform);
// tests call the setters themselves.
class DeviceState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by the client root")
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(bool reachable READ reachable NOTIFY reachableChanged)
    // In window coordinates; empty while no keyboard is shown.
    Q_PROPERTY(QRectF keyboardRectangle READ keyboardRectangle NOTIFY keyboardRectangleChanged)
    Q_PROPERTY(qreal safeTop READ safeTop NOTIFY safeAreaChanged)
    Q_PROPERTY(qreal safeBottom READ safeBottom NOTIFY safeAreaChanged)
    Q_PROPERTY(qreal safeLeft READ safeLeft NOTIFY safeAreaChanged)
    Q_PROPERTY(qreal safeRight READ safeRight NOTIFY safeAreaChanged)

public:
    explicit DeviceState(QObject *parent = nullptr);

    bool active() const { return m_active; }
    bool reachable() const { return m_reachable; }
    QRectF keyboardRectangle() const { return m_keyboard; }
    qreal safeTop() const { return m_safeArea.top(); }
    qreal safeBottom() const { return m_safeArea.bottom(); }
    qreal safeLeft() const { return m_safeArea.left(); }
    qreal safeRight() const { return m_safeArea.right(); }

    void setActive(bool active);
    void setReachable(bool reachable);
    void setKeyboardRectangle(const QRectF &rectangle);
    void setSafeArea(const QMarginsF &margins);

    // Back with nothing left to close: the platform's way out (to the background on Android;
    // nothing on the desktop, where no platform expects a key to leave the app).
    Q_INVOKABLE void leave();
    void setLeaveHandler(std::function<void()> handler) { m_leave = std::move(handler); }

signals:
    void activeChanged();
    void reachableChanged();
    void keyboardRectangleChanged();
    void safeAreaChanged();
    // The app came back to the foreground; the network came back.
    void resumed();
    void networkReturned();

private:
    bool m_active = true;
    bool m_reachable = true;
    QRectF m_keyboard;
    QMarginsF m_safeArea;
    std::function<void()> m_leave;
};

} // namespace core
