// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SilentServer.h"

// Listens on a free loopback port and drains what clients send. Sockets stay in the list as
// guarded pointers, so connectionCount() still includes connections that have closed.
SilentServer::SilentServer()
{
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        qFatal("silent server cannot listen");
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
        // Takes whatever is pending, however many connections that is.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket,
                             [socket] { socket->readAll(); });
            m_sockets.append(socket);
        }
    });
}

QString SilentServer::base(const QString &scheme) const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(scheme).arg(m_server.serverPort());
}
