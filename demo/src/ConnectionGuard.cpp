// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConnectionGuard.h"

#include <QLoggingCategory>
#include <QMetaMethod>
#include <QTcpSocket>

// Accepts TCP connections, caps their number and looks at HTTP requests before the HTTP server
// reads them. incomingConnection() registers a socket in m_http, where inspect() peeks at its
// chunks until confirmUpgrade() moves it to m_upgraded or refuse() answers it and takes it out.
// The cap counts both containers together, so a socket must never be in both. A timer runs sweep()
// over m_http alone: an upgraded connection has no idle limit here.
Q_LOGGING_CATEGORY(lcGuard, "jianghu.demo.guard")

namespace demo {

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 400:
        return "Bad Request";
    case 411:
        return "Length Required";
    case 413:
        return "Payload Too Large";
    case 431:
        return "Request Header Fields Too Large";
    default:
        return "Error";
    }
}

} // namespace

ConnectionGuard::ConnectionGuard(QObject *parent)
    : QTcpServer(parent)
{
    m_clock.start();
    m_sweeper.setInterval(m_idleTimeoutMs / 4);
    connect(&m_sweeper, &QTimer::timeout, this, &ConnectionGuard::sweep);
    m_sweeper.start();
}

void ConnectionGuard::setIdleTimeoutMs(int ms)
{
    m_idleTimeoutMs = ms;
    // The interval bounds how late a close can come: with a limit of 30000 ms the sweep runs every
    // 7500 ms, so an idle connection goes after 30 to 37.5 s. The floor of 10 matters for tiny
    // limits, such as 20 ms, where a quarter would be 5.
    m_sweeper.setInterval(qMax(10, ms / 4));
}

void ConnectionGuard::prune()
{
    m_upgraded.removeIf([](const QPointer<QTcpSocket> &s) {
        return s.isNull() || s->state() == QAbstractSocket::UnconnectedState;
    });
    // A handshake the WebSocket server refused leaves its socket closed here.
    m_http.removeIf([](const auto &entry) {
        const QTcpSocket *socket = entry.value().socket;
        return !socket || socket->state() == QAbstractSocket::UnconnectedState;
    });
}

int ConnectionGuard::openConnections()
{
    prune();
    return int(m_http.size() + m_upgraded.size());
}

bool ConnectionGuard::makeRoom()
{
    if (openConnections() < m_maxConnections)
        return true;
    const Stream *oldest = nullptr;
    for (const Stream &s : std::as_const(m_http)) {
        // Equal times fall back to arrival order: of (500, 3) and (500, 7) the connection with
        // serial 3 goes.
        if (!oldest ||
            std::pair(s.lastDoneMs, s.serial) < std::pair(oldest->lastDoneMs, oldest->serial))
            oldest = &s;
    }
    if (oldest) {
        qCDebug(lcGuard) << "connection cap reached: closing the longest-idle connection";
        // Copied out first, because remove() destroys the entry oldest points to. It is not null:
        // openConnections() has just pruned dead sockets.
        QTcpSocket *socket = oldest->socket;
        m_http.remove(socket);
        socket->abort();
        return true;
    }
    if (m_evictUnauthenticated && m_evictUnauthenticated()) {
        qCDebug(lcGuard) << "connection cap reached: closed the oldest connection not logged in";
        // Counted again, since the callback closes a socket this class only notices when prune()
        // finds it unconnected.
        return openConnections() < m_maxConnections;
    }
    return false;
}

void ConnectionGuard::confirmUpgrade(const QHostAddress &peer, quint16 port)
{
    for (auto it = m_http.begin(); it != m_http.end(); ++it) {
        QTcpSocket *socket = it->socket;
        if (socket && socket->peerPort() == port && socket->peerAddress() == peer) {
            // Appended before the erase, which ends the life of the entry behind it.
            m_upgraded.append(it->socket);
            m_http.erase(it);
            return;
        }
    }
}

void ConnectionGuard::incomingConnection(qintptr descriptor)
{
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // The new socket is not in m_http yet, so makeRoom() neither counts it nor picks it as the one
    // to close.
    if (!makeRoom()) {
        qCInfo(lcGuard) << "refused a connection: every one of" << m_maxConnections
                        << "connections is in use";
        socket->abort();
        socket->deleteLater();
        return;
    }
    m_http.insert(socket, Stream{socket, {}, m_clock.elapsed(), m_serial++});
    // Connected before the HTTP server sees the socket, so this runs first on every chunk.
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { inspect(socket); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    addPendingConnection(socket);
}

void ConnectionGuard::inspect(QTcpSocket *socket)
{
    const auto it = m_http.find(socket);
    if (it == m_http.end() || !socket->isOpen())
        return;
    // The HTTP server reads everything on each signal, so what is unread now is the new chunk.
    const HttpRequestStream::Verdict verdict =
        it->requests.feed(socket->peek(socket->bytesAvailable()));
    if (verdict.refusal) {
        refuse(socket, verdict.refusal);
        return;
    }
    // Only a finished request renews the idle time; a client that trickles in a head or body still
    // runs into the limit.
    if (verdict.finished > 0)
        it->lastDoneMs = m_clock.elapsed();
}

void ConnectionGuard::refuse(QTcpSocket *socket, int status)
{
    qCInfo(lcGuard) << "refused a request from" << socket->peerAddress().toString() << "with"
                    << status;
    m_http.remove(socket);
    // The HTTP server must not see this request: its reader goes, the unread rest is dropped.
    disconnect(socket, QMetaMethod::fromSignal(&QTcpSocket::readyRead), nullptr, QMetaMethod());
    // Input left unread at the close can make TCP reset the connection and lose the answer, so
    // late bytes are read and thrown away.
    connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
    socket->readAll();
    const QByteArray body =
        R"({"code":")" + QByteArray::number(status) + R"(","message":"请求不合规范"})";
    // Content-Length needs bytes, not characters: the body for 413 has 33 characters but 45 bytes
    // in UTF-8.
    socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) +
                  "\r\nContent-Type: application/json\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
    QTimer::singleShot(2000, socket, [socket] { socket->abort(); });
}

void ConnectionGuard::sweep()
{
    prune();
    const qint64 now = m_clock.elapsed();
    // Collected first, since removing from m_http inside the loop would invalidate its iterator.
    QList<QTcpSocket *> idle;
    for (const Stream &s : std::as_const(m_http)) {
        if (now - s.lastDoneMs > m_idleTimeoutMs)
            idle.append(s.socket);
    }
    for (QTcpSocket *socket : idle) {
        qCDebug(lcGuard) << "closing an idle connection from" << socket->peerAddress().toString();
        m_http.remove(socket);
        socket->disconnectFromHost();
        // disconnectFromHost() waits for pending output, so a peer that stops reading is cut off
        // after 2 s. With the socket as context, the timer lapses if the socket is deleted sooner.
        QTimer::singleShot(2000, socket, [socket] { socket->abort(); });
    }
}

} // namespace demo
