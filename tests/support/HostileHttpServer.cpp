// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/HostileHttpServer.h"

namespace {

// Runs a local TCP server that reads each HTTP request in full and then answers it in the one bad
// way picked at construction. Bytes flow from readyRead into read, which splits them into
// requests, stores each body and calls answer; an endless answer goes on in pump. Leftover input
// lives in a property on the socket, while the bodies and the count of answer bytes are shared by
// all connections. Everything runs from Qt signals, so the test needs a running event loop.
constexpr qint64 TrickleLength = 64;
constexpr qint64 EndlessChunk = 64 * 1024;

} // namespace

HostileHttpServer::HostileHttpServer(Behaviour behaviour, int trickleIntervalMs)
    : m_behaviour(behaviour)
    , m_trickleIntervalMs(trickleIntervalMs)
{
    // Port 0 lets the system pick a free port, which base() then reports.
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        qFatal("hostile server cannot listen");
    // One signal may stand for several waiting connections, so the loop drains the queue.
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            m_sockets.append(socket);
            socket->setProperty("pending", QByteArray());
            QObject::connect(socket, &QTcpSocket::readyRead, socket,
                             [this, socket] { read(socket); });
            // Deletion is deferred because read still uses the socket after answer may have closed
            // it.
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

HostileHttpServer::~HostileHttpServer()
{
    for (const QPointer<QTcpSocket> &socket : m_sockets) {
        if (socket) {
            // Handlers go first, so that abort cannot call back into this object while it is being
            // destroyed.
            socket->disconnect();
            socket->abort();
            delete socket.data();
        }
    }
}

QString HostileHttpServer::base() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

bool HostileHttpServer::allClosed() const
{
    // Sockets already deleted leave null pointers and count as closed; the result is also true
    // before the first connection.
    for (const QPointer<QTcpSocket> &socket : m_sockets) {
        if (socket && socket->state() == QAbstractSocket::ConnectedState)
            return false;
    }
    return true;
}

// Handles requests split over several reads as well as several requests in one read. What is left
// over waits in the property for the next call.
void HostileHttpServer::read(QTcpSocket *socket)
{
    QByteArray pending = socket->property("pending").toByteArray() + socket->readAll();
    for (;;) {
        const qsizetype headEnd = pending.indexOf("\r\n\r\n");
        if (headEnd < 0)
            break;
        // Without a Content-Length line the body counts as empty, and the request is still
        // recorded.
        qint64 length = 0;
        for (const QByteArray &line : pending.left(headEnd).split('\n')) {
            const QByteArray trimmed = line.trimmed();
            if (trimmed.toLower().startsWith("content-length:"))
                length = trimmed.mid(15).trimmed().toLongLong();
        }
        // The 4 is the blank line's "\r\n\r\n": a head ending at 80 with a 20-byte body needs 104
        // bytes.
        if (pending.size() < headEnd + 4 + length)
            break;
        m_bodies.append(pending.mid(headEnd + 4, length));
        pending.remove(0, headEnd + 4 + length);
        answer(socket);
    }
    socket->setProperty("pending", pending);
}

void HostileHttpServer::answer(QTcpSocket *socket)
{
    const auto send = [this, socket](const QByteArray &bytes) {
        socket->write(bytes);
        m_answerBytes += bytes.size();
    };
    switch (m_behaviour) {
    case Behaviour::DropBeforeAnswer:
        socket->disconnectFromHost();
        break;
    case Behaviour::DropMidHead:
        send("HTTP/1.1 20");
        socket->flush();
        socket->disconnectFromHost();
        break;
    case Behaviour::DropMidAnswer:
        send("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100\r\n\r\n");
        send(R"({"code":"2)");
        socket->flush();
        socket->disconnectFromHost();
        break;
    case Behaviour::Trickle: {
        send("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
             QByteArray::number(TrickleLength) + "\r\n\r\n");
        // The socket owns the timer, so a closed connection ends the trickle.
        auto *timer = new QTimer(socket);
        QObject::connect(timer, &QTimer::timeout, socket, [send, timer] {
            send(" ");
            // The property starts unset and reads as 0, so the 64th tick sees 63 + 1 and stops
            // after exactly 64 bytes.
            if (timer->property("sent").toInt() + 1 >= TrickleLength)
                timer->stop();
            timer->setProperty("sent", timer->property("sent").toInt() + 1);
        });
        timer->start(m_trickleIntervalMs);
        break;
    }
    case Behaviour::AnnounceHuge:
        send("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 1073741824"
             "\r\n\r\n");
        break;
    case Behaviour::Endless:
        // With no Content-Length, only closing the connection would end the body.
        send("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n");
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket,
                         [this, socket] { pump(socket); });
        pump(socket);
        break;
    }
}

// Called once by answer and again whenever the socket has written some bytes. With 10 KiB still
// queued it adds one chunk, reaching 74 KiB, and stops.
void HostileHttpServer::pump(QTcpSocket *socket)
{
    // Keeps a little queued so that what counts as sent is what the client's side took in.
    while (socket->state() == QAbstractSocket::ConnectedState &&
           socket->bytesToWrite() < EndlessChunk) {
        socket->write(QByteArray(EndlessChunk, 'x'));
        m_answerBytes += EndlessChunk;
    }
}
