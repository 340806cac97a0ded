// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWebSocket>
#include <QWebSocketServer>

// A real WebSocket game server on 127.0.0.1 with a free port, recording every connection's path
// and the text frames it received.
class TestGameServer : public QObject
{
    Q_OBJECT

public:
    struct Peer
    {
        QString path; // as requested, percent-encoded
        QStringList frames;
        QPointer<QWebSocket> socket;
    };

    explicit TestGameServer(QObject *parent = nullptr);

    // The "ws" base the client appends "/<user name>" to.
    QString wsBase() const;
    int connectionCount() const { return int(m_peers.size()); }
    const Peer &peer(int i) const { return *m_peers.at(i); }
    const Peer &last() const { return *m_peers.constLast(); }
    // Every frame received on every connection, in arrival order.
    QStringList allFrames() const;

    bool waitForConnections(int count, int timeoutMs = 5000);
    bool waitForFrames(int peer, int count, int timeoutMs = 5000);
    void send(int peer, const QString &frame);
    void sendBinary(int peer, const QByteArray &frame);
    void closeAll();
    // Drops every connection without a closing handshake, as a server that goes away does.
    void abortAll();
    // Stops accepting: later connections are refused.
    void stopListening();
    // New connections wait unanswered until resumed (their opening handshake is held back).
    void pauseAccepting() { m_server.pauseAccepting(); }
    void resumeAccepting() { m_server.resumeAccepting(); }

signals:
    void frameReceived(int peer, const QString &frame);

private:
    QWebSocketServer m_server;
    QList<std::shared_ptr<Peer>> m_peers;
};
