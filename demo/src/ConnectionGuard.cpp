// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConnectionGuard.h"

#include <QLoggingCategory>
#include <QMetaMethod>
#include <QTcpSocket>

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
    m_sweeper.setInterval(qMax(10, ms / 4));
}

void ConnectionGuard::prune()
{
    m_upgraded.removeIf([](const QPointer<QTcpSocket> &s) {
        return s.isNull() || s->state() == QAbstractSocket::UnconnectedState;
    });
    m_http.removeIf([](const auto &entry) { return entry.value().socket.isNull(); });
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
        if (!oldest ||
            std::pair(s.lastDoneMs, s.serial) < std::pair(oldest->lastDoneMs, oldest->serial))
            oldest = &s;
    }
    if (!oldest)
        return false;
    qCDebug(lcGuard) << "connection cap reached: closing the longest-idle connection";
    QTcpSocket *socket = oldest->socket;
    m_http.remove(socket);
    socket->abort();
    return true;
}

void ConnectionGuard::incomingConnection(qintptr descriptor)
{
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    if (!makeRoom()) {
        qCInfo(lcGuard) << "refused a connection: every one of" << m_maxConnections
                        << "connections is in use";
        socket->abort();
        socket->deleteLater();
        return;
    }
    m_http.insert(socket, Stream{socket, {}, 0, m_clock.elapsed(), m_serial++});
    // Connected before the HTTP server sees the socket, so this runs first on every chunk.
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { inspect(socket); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    addPendingConnection(socket);
}

void ConnectionGuard::inspect(QTcpSocket *socket)
{
    const auto it = m_http.find(socket);
    if (it == m_http.end())
        return;
    // The HTTP server reads everything on each signal, so what is unread now is the new chunk.
    const QByteArray chunk = socket->peek(socket->bytesAvailable());
    if (!feed(*it, chunk))
        return;
}

bool ConnectionGuard::feed(Stream &stream, QByteArray chunk)
{
    QTcpSocket *socket = stream.socket;
    while (!chunk.isEmpty()) {
        if (stream.bodyLeft > 0) {
            const qint64 taken = qMin<qint64>(stream.bodyLeft, chunk.size());
            stream.bodyLeft -= taken;
            chunk.remove(0, taken);
            if (stream.bodyLeft == 0)
                stream.lastDoneMs = m_clock.elapsed();
            continue;
        }
        stream.head += chunk;
        const qsizetype end = stream.head.indexOf("\r\n\r\n");
        if (end < 0) {
            if (stream.head.size() > MaxHeadBytes) {
                refuse(socket, 431);
                return false;
            }
            return true;
        }
        const QByteArray head = stream.head.left(end);
        chunk = stream.head.mid(end + 4);
        stream.head.clear();
        qint64 length = 0;
        bool upgrade = false;
        if (const int status = judgeHead(head, &length, &upgrade)) {
            refuse(socket, status);
            return false;
        }
        if (upgrade) {
            // From here on the WebSocket server reads the connection.
            m_upgraded.append(stream.socket);
            m_http.remove(socket);
            return true;
        }
        stream.bodyLeft = length;
        if (length == 0)
            stream.lastDoneMs = m_clock.elapsed();
    }
    return true;
}

int ConnectionGuard::judgeHead(const QByteArray &head, qint64 *length, bool *upgrade) const
{
    if (head.size() > MaxHeadBytes)
        return 431;
    std::optional<qint64> declared;
    const QList<QByteArray> lines = head.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "transfer-encoding")
            return 411;
        if (name == "upgrade" && value.toLower() == "websocket")
            *upgrade = true;
        if (name != "content-length")
            continue;
        bool ok = !value.isEmpty() && value.size() <= 18;
        for (const char c : value)
            ok = ok && c >= '0' && c <= '9';
        const qint64 n = ok ? value.toLongLong() : -1;
        if (!ok || (declared && *declared != n))
            return 400;
        declared = n;
    }
    *length = declared.value_or(0);
    return *length > MaxBodyBytes ? 413 : 0;
}

void ConnectionGuard::refuse(QTcpSocket *socket, int status)
{
    qCInfo(lcGuard) << "refused a request from" << socket->peerAddress().toString() << "with"
                    << status;
    m_http.remove(socket);
    // The HTTP server must not see this request: its reader goes, the unread rest is dropped.
    disconnect(socket, QMetaMethod::fromSignal(&QTcpSocket::readyRead), nullptr, QMetaMethod());
    connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
    socket->readAll();
    const QByteArray body =
        R"({"code":")" + QByteArray::number(status) + R"(","message":"请求不合规范"})";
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
    QList<QTcpSocket *> idle;
    for (const Stream &s : std::as_const(m_http)) {
        if (now - s.lastDoneMs > m_idleTimeoutMs)
            idle.append(s.socket);
    }
    for (QTcpSocket *socket : idle) {
        qCDebug(lcGuard) << "closing an idle connection from" << socket->peerAddress().toString();
        m_http.remove(socket);
        socket->disconnectFromHost();
        QTimer::singleShot(2000, socket, [socket] { socket->abort(); });
    }
}

} // namespace demo
