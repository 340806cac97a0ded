// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "HttpRequestStream.h"

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTimer>

#include <functional>

class QTcpSocket;

namespace demo {

// The listening socket of the demo server, with limits the HTTP layer above it lacks. It reads
// each request's head before the HTTP server does and refuses what HttpRequestStream refuses, so
// an oversized request is never buffered. Connections that have not finished a request within
// the idle time are closed, and when the connection cap is reached the longest-idle HTTP
// connection makes room, else the oldest WebSocket connection that has not logged in; a new one
// is refused only when every connection is a logged-in player. Every request on a connection is
// judged until its WebSocket upgrade has really happened (confirmUpgrade()): a head that merely
// asks for one changes nothing.
class ConnectionGuard : public QTcpServer
{
    Q_OBJECT

public:
    explicit ConnectionGuard(QObject *parent = nullptr);

    void setIdleTimeoutMs(int ms);
    void setMaxConnections(int count) { m_maxConnections = count; }
    int openConnections();
    // The WebSocket server has taken over the connection from peer: from now on it is a game
    // connection, no longer read here.
    void confirmUpgrade(const QHostAddress &peer, quint16 port);
    // Closes the oldest WebSocket connection that has not logged in; false when there is none.
    void setUnauthenticatedEviction(std::function<bool()> evictOldest)
    {
        m_evictUnauthenticated = std::move(evictOldest);
    }

    static constexpr qint64 MaxBodyBytes = HttpRequestStream::MaxBodyBytes;
    static constexpr qint64 MaxHeadBytes = HttpRequestStream::MaxHeadBytes;
    static constexpr int DefaultIdleTimeoutMs = 30 * 1000;
    static constexpr int DefaultMaxConnections = 256;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Stream
    {
        QPointer<QTcpSocket> socket;
        HttpRequestStream requests;
        qint64 lastDoneMs = 0; // when the connection opened or last finished a request
        quint64 serial = 0;    // order of arrival, to break ties between equal times
    };

    void inspect(QTcpSocket *socket);
    void refuse(QTcpSocket *socket, int status);
    void sweep();
    void prune();
    bool makeRoom();

    QElapsedTimer m_clock;
    QTimer m_sweeper;
    int m_idleTimeoutMs = DefaultIdleTimeoutMs;
    int m_maxConnections = DefaultMaxConnections;
    // Every connection until its upgrade has happened.
    QHash<QTcpSocket *, Stream> m_http;
    QList<QPointer<QTcpSocket>> m_upgraded;
    std::function<bool()> m_evictUnauthenticated;
    quint64 m_serial = 0;
};

} // namespace demo
