// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestGameServer.h"

#include <QTest>

// Runs a WebSocket server on a free loopback port and keeps a Peer for each connection, indexed in
// the order of acceptance. Peers stay in the list when their socket closes, so indexes, recorded
// frames and connectionCount() hold after a disconnect. A test waits for a connection or a number
// of frames, then answers through send() with the same index.
TestGameServer::TestGameServer(QObject *parent)
    : QObject(parent)
    , m_server(QStringLiteral("test"), QWebSocketServer::NonSecureMode)
{
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        qFatal("test game server cannot listen");
    connect(&m_server, &QWebSocketServer::newConnection, this, [this] {
        while (QWebSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            auto peer = std::make_shared<Peer>();
            peer->path = socket->requestUrl().path(QUrl::FullyEncoded);
            peer->socket = socket;
            // Taken before the append, so it is the position the new peer is about to get.
            const int index = int(m_peers.size());
            m_peers.append(peer);
            connect(socket, &QWebSocket::textMessageReceived, this,
                    [this, peer, index](const QString &frame) {
                        // Recorded before the signal goes out, so a slot on frameReceived already
                        // finds the frame in its peer.
                        peer->frames.append(frame);
                        emit frameReceived(index, frame);
                    });
        }
    });
}

QString TestGameServer::wsBase() const
{
    return QStringLiteral("ws://127.0.0.1:%1/wsTest").arg(m_server.serverPort());
}

QStringList TestGameServer::allFrames() const
{
    QStringList all;
    for (const auto &peer : m_peers)
        all += peer->frames;
    return all;
}

bool TestGameServer::waitForConnections(int count, int timeoutMs)
{
    return QTest::qWaitFor([&] { return connectionCount() >= count; }, timeoutMs);
}

bool TestGameServer::waitForFrames(int peer, int count, int timeoutMs)
{
    // The index is checked first, so a test may wait on a peer that has not connected yet.
    return QTest::qWaitFor(
        [&] { return connectionCount() > peer && m_peers.at(peer)->frames.size() >= count; },
        timeoutMs);
}

void TestGameServer::send(int peer, const QString &frame)
{
    // The index must belong to an existing peer; if its socket is already gone, the frame is
    // silently dropped.
    if (QWebSocket *socket = m_peers.at(peer)->socket)
        socket->sendTextMessage(frame);
}

void TestGameServer::sendBinary(int peer, const QByteArray &frame)
{
    if (QWebSocket *socket = m_peers.at(peer)->socket)
        socket->sendBinaryMessage(frame);
}

void TestGameServer::closeAll()
{
    for (const auto &peer : m_peers) {
        if (peer->socket)
            peer->socket->close();
    }
}

void TestGameServer::abortAll()
{
    for (const auto &peer : m_peers) {
        if (peer->socket)
            peer->socket->abort();
    }
}

void TestGameServer::stopListening()
{
    m_server.close();
}
