// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Component.h"

#include <QAbstractSocket>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWebSocket>
#include <QtQml/qqmlregistration.h>

#include <functional>

// Owns the WebSocket connection to the game server and hands every text frame to the dispatcher.
//
// Once the player is past the login interface, the game connection is kept: when it drops, the
// connection counts as lost and attempts to reopen it follow with growing pauses (0.5 s doubling
// to 30 s, each off by up to 20 % at random) for as long as the client runs; coming back to the
// foreground or a network that returns starts the planned attempt at once. An attempt repeats the
// login; whoever does that listens to reconnectRequested() and either opens a new connection
// (Destroy, Init) or reports reloginFailed(). Without a listener the connection is simply reopened
// under the same name.
//
// A connection that the server closes on purpose (close code 1000 or 1008, for example when the
// account logs in elsewhere) is lost too, but only reconnectNow() reopens it: two devices on one
// account must not take the game from each other for ever.
class GameConnection : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(bool connectionLost READ connectionLost NOTIFY connectionLostChanged)
    Q_PROPERTY(bool reconnecting READ reconnecting NOTIFY reconnectingChanged)
    // Whole seconds until the next automatic attempt; -1 while none is planned.
    Q_PROPERTY(int secondsToRetry READ secondsToRetry NOTIFY secondsToRetryChanged)

public:
    explicit GameConnection(ui::Node *root);

    QPointer<QWebSocket> webSocket; // the connection this owner holds
    QString userName;               // the user name of the last Init

    // Remembers the user name; opens a connection under it unless one is held.
    void open(const QString &userName);
    // Closes the held connection, if any, and forgets it.
    void close();

    // Holds the first connection of start until releaseStart(): making the first socket loads
    // the TLS libraries, which a window's first frame need not wait for. An Init in between
    // makes the release do nothing.
    void holdStart();
    void releaseStart();

    // The address: ws base, "/", the user name as one percent-encoded path segment.
    static QUrl address(const QString &base, const QString &userName);

    void onConnected(QWebSocket *webSocket);
    void onTextMessage(QWebSocket *webSocket, const QString &message);
    void onBinaryMessage(QWebSocket *webSocket, const QByteArray &message);
    void onDisconnected(QWebSocket *webSocket, int code, const QString &message);
    void onError(QWebSocket *ws, QAbstractSocket::SocketError error);

    // Sends text as one text frame over the connection that last opened and tells whether it went
    // out. With no open connection nothing is queued: the frame is dropped and the player is told
    // that it was not sent.
    bool send(const QString &text);
    // The connection that opened last (never cleared); null before the first one opened.
    QWebSocket *openSocket() const { return m_openSocket; }

    bool connectionLost() const { return m_lost; }
    bool reconnecting() const { return m_attempting; }
    int secondsToRetry() const;

    // Starts an attempt now, whether one is planned or under way (the newer one wins).
    Q_INVOKABLE void reconnectNow();
    // The planned automatic attempt starts now (the app is back in the foreground, the network
    // is back); nothing when none is planned.
    void attemptNowIfPlanned();
    // The login step of the current attempt did not lead to a new connection: plan the next.
    void reloginFailed();
    // The server refused the login: no further automatic attempt; reconnectNow still tries.
    void reloginRefused();

    // The pause before the next automatic attempt, before its jitter.
    int retryDelayMs() const { return m_retryDelayMs; }
    // The pause planned last, jitter included.
    int plannedPauseMs() const { return m_plannedPauseMs; }
    // The jitter source: a fraction in [-MaxJitter, MaxJitter] (random unless a test sets one).
    void setJitter(std::function<double()> jitter) { m_jitter = std::move(jitter); }
    // A connection whose opening handshake is not answered within this time is given up.
    void setOpenTimeout(int ms) { m_openTimeoutMs = ms; }

    static constexpr int FirstRetryDelayMs = 500;
    static constexpr int LastRetryDelayMs = 30000;
    static constexpr double MaxJitter = 0.2;
    static constexpr int DefaultOpenTimeoutMs = 15000;
    // The largest server message taken in; the 10,000-cell world map is about 1 MB.
    static constexpr quint64 MaxIncomingMessageBytes = 4 * 1024 * 1024;
    // Taps in quick succession while the connection is down give one notice, not a stack of them.
    static constexpr qint64 NotSentNoticeIntervalMs = 2000;

signals:
    void connectionLostChanged();
    void reconnectingChanged();
    void secondsToRetryChanged();
    // The held connection is open; openSocket() names it.
    void opened(QWebSocket *webSocket);
    // An attempt to reopen the lost game connection is due.
    void reconnectRequested();

private:
    void followPlatform();
    void tellNotSent();
    bool keepsGameConnection() const;
    enum class Retry { Automatic, OnRequest };
    void connectionEnded(QWebSocket *socket, Retry retry);
    void planAttempt();
    void startAttempt();
    void setLost(bool lost);
    void setAttempting(bool attempting);

    QTimer m_retry;
    QTimer m_countdown;
    QDeadlineTimer m_retryAt;
    int m_retryDelayMs = FirstRetryDelayMs;
    int m_plannedPauseMs = 0;
    std::function<double()> m_jitter;
    int m_openTimeoutMs = DefaultOpenTimeoutMs;
    bool m_lost = false;
    bool m_attempting = false;
    bool m_startHeld = false;
    bool m_startPending = false;
    QPointer<QWebSocket> m_openSocket;
    QElapsedTimer m_lastNotSent;
};
