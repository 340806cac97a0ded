// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTimer>

class QTcpSocket;

namespace demo {

// The listening socket of the demo server, with limits the HTTP layer above it lacks. It reads
// each request's head before the HTTP server does and refuses, from the head alone, a body
// larger than MaxBodyBytes (413), a head larger than MaxHeadBytes (431), a body without a length
// (411) or a length that is not a number (400), so an oversized request is never buffered.
// Connections that have not finished a request within the idle time are closed, and when the
// connection cap is reached the longest-idle HTTP connection makes room (a new one is refused
// only when every connection is a WebSocket). WebSocket connections are left alone once upgraded.
class ConnectionGuard : public QTcpServer
{
    Q_OBJECT

public:
    explicit ConnectionGuard(QObject *parent = nullptr);

    void setIdleTimeoutMs(int ms);
    void setMaxConnections(int count) { m_maxConnections = count; }
    int openConnections();

    static constexpr qint64 MaxBodyBytes = 64 * 1024;
    static constexpr qint64 MaxHeadBytes = 16 * 1024;
    static constexpr int DefaultIdleTimeoutMs = 30 * 1000;
    static constexpr int DefaultMaxConnections = 256;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Stream
    {
        QPointer<QTcpSocket> socket;
        QByteArray head;       // the head read so far
        qint64 bodyLeft = 0;   // bytes of the current body still to come
        qint64 lastDoneMs = 0; // when the connection opened or last finished a request
        quint64 serial = 0;    // order of arrival, to break ties between equal times
    };

    void inspect(QTcpSocket *socket);
    // Consumes one chunk; false when the request was refused.
    bool feed(Stream &stream, QByteArray chunk);
    // 0 when the head is acceptable, else the status to refuse it with; *upgrade for a WebSocket.
    int judgeHead(const QByteArray &head, qint64 *length, bool *upgrade) const;
    void refuse(QTcpSocket *socket, int status);
    void sweep();
    void prune();
    bool makeRoom();

    QElapsedTimer m_clock;
    QTimer m_sweeper;
    int m_idleTimeoutMs = DefaultIdleTimeoutMs;
    int m_maxConnections = DefaultMaxConnections;
    QHash<QTcpSocket *, Stream> m_http;
    QList<QPointer<QTcpSocket>> m_upgraded;
    quint64 m_serial = 0;
};

} // namespace demo
