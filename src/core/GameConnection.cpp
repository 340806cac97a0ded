// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/GameConnection.h"

#include "core/ClientRoot.h"
#include "core/DeviceState.h"
#include "core/FieldSeparator.h"
#include "core/InfoMessage.h"
#include "core/Logging.h"
#include "core/MessageDispatcher.h"
#include "core/ServerList.h"

#include <QMetaMethod>
#include <QRandomGenerator>

#include <cmath>

GameConnection::GameConnection(ui::Node *root)
    : ui::Component(root)
{
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &GameConnection::startAttempt);
    m_countdown.setInterval(1000);
    connect(&m_countdown, &QTimer::timeout, this, &GameConnection::secondsToRetryChanged);
    m_jitter = [] { return QRandomGenerator::global()->bounded(2.0 * MaxJitter) - MaxJitter; };
    connect(root, &ui::Node::started, this, [this] {
        followPlatform();
        if (m_startHeld)
            m_startPending = true;
        else
            open(core::fieldSeparator());
    });
}

void GameConnection::followPlatform()
{
    ClientRoot *root = ClientRoot::of(node());
    if (!root)
        return;
    // Back in the foreground, or the network is back: waiting out the pause helps nobody.
    connect(root->device(), &core::DeviceState::resumed, this,
            &GameConnection::attemptNowIfPlanned);
    connect(root->device(), &core::DeviceState::networkReturned, this,
            &GameConnection::attemptNowIfPlanned);
    connect(root->servers(), &core::ServerList::chosenChanged, this, [this] {
        // Before a login the first connection follows the chosen server.
        if (keepsGameConnection())
            return;
        close();
        open(core::fieldSeparator());
    });
}

void GameConnection::holdStart()
{
    m_startHeld = true;
}

void GameConnection::releaseStart()
{
    m_startHeld = false;
    if (std::exchange(m_startPending, false))
        open(core::fieldSeparator());
}

QUrl GameConnection::address(const QString &base, const QString &userName)
{
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(userName));
    return QUrl(base + QLatin1Char('/') + encoded, QUrl::StrictMode);
}

void GameConnection::open(const QString &name)
{
    m_startPending = false;
    userName = name;
    if (webSocket)
        return;
    if (const ClientRoot *root = ClientRoot::of(node());
        root && root->servers()->needsPlainTextConsent()) {
        // Not even the first connection goes out before the player accepted an unencrypted one.
        qCDebug(lcNet) << "connection held: the plain-text question is not answered";
        return;
    }
    auto *socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    webSocket = socket;
    // A larger message is refused by the socket (close code 1009) before it fills the memory.
    socket->setMaxAllowedIncomingMessageSize(MaxIncomingMessageBytes);
    socket->setMaxAllowedIncomingFrameSize(MaxIncomingMessageBytes);
    connect(socket, &QWebSocket::connected, this, [this, socket] { onConnected(socket); });
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this, socket](const QString &message) { onTextMessage(socket, message); });
    // The server has answered on this connection: the pauses between attempts start over.
    connect(
        socket, &QWebSocket::textMessageReceived, this,
        [this] { m_retryDelayMs = FirstRetryDelayMs; }, Qt::SingleShotConnection);
    connect(socket, &QWebSocket::binaryMessageReceived, this,
            [this, socket](const QByteArray &message) { onBinaryMessage(socket, message); });
    connect(socket, &QWebSocket::disconnected, this,
            [this, socket] { onDisconnected(socket, socket->closeCode(), socket->closeReason()); });
    connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this, socket](QAbstractSocket::SocketError error) { onError(socket, error); });
    // A dead connection is freed once it is down; senders then find no open connection.
    connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    // An opening handshake that is never answered must not leave the game waiting for ever.
    QTimer::singleShot(m_openTimeoutMs, socket, [socket] {
        if (socket->state() == QAbstractSocket::ConnectedState)
            return;
        qCDebug(lcNet) << "connection not opened in time: given up";
        socket->abort();
    });
    ClientRoot *root = ClientRoot::of(node());
    if (!root)
        return;
    const QUrl url = address(root->servers()->webSocketBase(), name);
    qCDebug(lcNet) << "connecting to" << url.toString(QUrl::RemovePath) << "path"
                   << url.path(QUrl::FullyEncoded);
    socket->open(url);
}

void GameConnection::close()
{
    QWebSocket *socket = webSocket;
    if (!socket)
        return;
    webSocket = nullptr;
    // Forgotten: none of its events reach the game any more.
    disconnect(socket, nullptr, this, nullptr);
    if (socket->state() == QAbstractSocket::UnconnectedState)
        socket->deleteLater();
    else
        socket->close();
}

void GameConnection::onConnected(QWebSocket *socket)
{
    m_openSocket = socket;
    qCDebug(lcNet) << "connection open";
    if (socket == webSocket) {
        m_retry.stop();
        m_countdown.stop();
        setAttempting(false);
        setLost(false);
    }
    emit opened(socket);
}

void GameConnection::onTextMessage(QWebSocket *, const QString &message)
{
    if (ClientRoot *root = ClientRoot::of(node()); root && root->dispatcher())
        root->dispatcher()->dispatch(message);
}

void GameConnection::onBinaryMessage(QWebSocket *, const QByteArray &message)
{
    qCDebug(lcNet) << "binary frame ignored," << message.size() << "bytes";
}

void GameConnection::onDisconnected(QWebSocket *socket, int code, const QString &)
{
    if (code == QWebSocketProtocol::CloseCodeTooMuchData)
        qCDebug(lcNet) << "connection closed: a message was over" << MaxIncomingMessageBytes
                       << "bytes";
    else if (code == QWebSocketProtocol::CloseCodeWrongDatatype)
        qCDebug(lcNet) << "connection closed: a text frame was not valid UTF-8";
    else
        qCDebug(lcNet) << "connection closed, code" << code;
    // Only an open connection can be closed on purpose: one that never opened (refused, or given
    // up in its handshake) reports code 1000 as well.
    const bool wasOpen = m_openSocket == socket;
    const bool onPurpose = wasOpen && (code == QWebSocketProtocol::CloseCodeNormal ||
                                       code == QWebSocketProtocol::CloseCodePolicyViolated);
    connectionEnded(socket, onPurpose ? Retry::OnRequest : Retry::Automatic);
}

void GameConnection::onError(QWebSocket *ws, QAbstractSocket::SocketError error)
{
    qCDebug(lcNet) << "connection error" << error;
    // Also a server that went away without a closing handshake: that comes here first (and its
    // closed event, which reports code 1000 all the same, is no longer heard).
    connectionEnded(ws, Retry::Automatic);
}

bool GameConnection::send(const QString &text)
{
    QWebSocket *socket = m_openSocket;
    if (!socket || socket->state() != QAbstractSocket::ConnectedState) {
        qCDebug(lcNet) << "command dropped: no open connection";
        tellNotSent();
        return false;
    }
    // Frames may carry a password (the login frame): log their size only.
    qCDebug(lcNet) << "command sent," << text.size() << "characters";
    socket->sendTextMessage(text);
    m_lastNotSent.invalidate();
    return true;
}

void GameConnection::tellNotSent()
{
    if (m_lastNotSent.isValid() && !m_lastNotSent.hasExpired(NotSentNoticeIntervalMs))
        return;
    ClientRoot *root = ClientRoot::of(node());
    if (!root || !root->infoMessage())
        return;
    m_lastNotSent.start();
    root->infoMessage()->showNotification(InfoMessage::noticeTitle,
                                          QStringLiteral("与服务器的连接已断开，指令未发送。"));
}

bool GameConnection::keepsGameConnection() const
{
    // The login interface is gone once the server has answered a login (creation or play).
    const ClientRoot *root = ClientRoot::of(node());
    return root && !root->loginInterface();
}

void GameConnection::connectionEnded(QWebSocket *socket, Retry retry)
{
    if (socket != webSocket || !keepsGameConnection())
        return;
    close();
    setLost(true);
    setAttempting(false);
    if (retry == Retry::Automatic) {
        planAttempt();
    } else {
        qCDebug(lcNet) << "closed by the server on purpose: reopened only on request";
        m_retry.stop();
        m_countdown.stop();
        emit secondsToRetryChanged();
    }
}

int GameConnection::secondsToRetry() const
{
    if (!m_retry.isActive())
        return -1;
    return int((m_retryAt.remainingTime() + 999) / 1000);
}

void GameConnection::planAttempt()
{
    // Spread out, so that a server's restart does not bring every client back at once; never
    // beyond the ceiling.
    const double jitter = qBound(-MaxJitter, m_jitter ? m_jitter() : 0.0, MaxJitter);
    m_plannedPauseMs = qMin(int(std::lround(m_retryDelayMs * (1.0 + jitter))), LastRetryDelayMs);
    m_retry.start(m_plannedPauseMs);
    m_retryAt.setRemainingTime(m_plannedPauseMs);
    m_retryDelayMs = qMin(m_retryDelayMs * 2, LastRetryDelayMs);
    m_countdown.start();
    emit secondsToRetryChanged();
}

void GameConnection::startAttempt()
{
    m_retry.stop();
    m_countdown.stop();
    emit secondsToRetryChanged();
    setAttempting(true);
    qCDebug(lcNet) << "reopening the game connection";
    if (isSignalConnected(QMetaMethod::fromSignal(&GameConnection::reconnectRequested))) {
        emit reconnectRequested();
        return;
    }
    close();
    open(userName);
}

void GameConnection::reconnectNow()
{
    if (m_lost)
        startAttempt();
}

void GameConnection::attemptNowIfPlanned()
{
    // A connection closed on purpose, or a refused login, waits for the player as before.
    if (m_lost && m_retry.isActive())
        startAttempt();
}

void GameConnection::reloginFailed()
{
    if (!m_lost)
        return;
    setAttempting(false);
    planAttempt();
}

void GameConnection::reloginRefused()
{
    if (!m_lost)
        return;
    setAttempting(false);
    m_retry.stop();
    m_countdown.stop();
    emit secondsToRetryChanged();
}

void GameConnection::setLost(bool lost)
{
    if (m_lost == lost)
        return;
    m_lost = lost;
    qCDebug(lcNet) << (lost ? "game connection lost" : "game connection back");
    emit connectionLostChanged();
}

void GameConnection::setAttempting(bool attempting)
{
    if (m_attempting == attempting)
        return;
    m_attempting = attempting;
    emit reconnectingChanged();
}
