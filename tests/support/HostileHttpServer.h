// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

// A raw HTTP/1.1 server on 127.0.0.1 that answers every request in one hostile way. It counts
// the requests it has read in full, their bodies, and the answer bytes it has handed to the
// network, so a test can see what the client sent and how much it let arrive.
class HostileHttpServer
{
public:
    enum class Behaviour {
        // Closes the connection as soon as the request is read.
        DropBeforeAnswer,
        // Sends part of the status line, then closes the connection.
        DropMidHead,
        // Announces 100 bytes, sends 10, then closes the connection.
        DropMidAnswer,
        // Announces 64 bytes and sends one of them every trickleIntervalMs.
        Trickle,
        // Announces Content-Length 1 GiB and sends nothing more.
        AnnounceHuge,
        // Sends a close-delimited body that never ends, as fast as the client reads.
        Endless,
    };

    explicit HostileHttpServer(Behaviour behaviour, int trickleIntervalMs = 100);
    ~HostileHttpServer();

    QString base() const;
    int requestCount() const { return int(m_bodies.size()); }
    const QList<QByteArray> &bodies() const { return m_bodies; }
    qint64 answerBytesSent() const { return m_answerBytes; }
    // True once the client closed every connection it opened.
    bool allClosed() const;

private:
    void read(QTcpSocket *socket);
    void answer(QTcpSocket *socket);
    void pump(QTcpSocket *socket);

    Behaviour m_behaviour;
    int m_trickleIntervalMs;
    QTcpServer m_server;
    QList<QPointer<QTcpSocket>> m_sockets;
    QList<QByteArray> m_bodies;
    qint64 m_answerBytes = 0;
};
