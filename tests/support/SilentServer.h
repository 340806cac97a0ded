// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

// A server on 127.0.0.1 that accepts every connection, reads what arrives and never answers: an
// HTTP request or a WebSocket upgrade to it waits for ever.
class SilentServer
{
public:
    SilentServer();

    // "http://127.0.0.1:<port>" or the same with another scheme.
    QString base(const QString &scheme = QStringLiteral("http")) const;
    int connectionCount() const { return int(m_sockets.size()); }

private:
    QTcpServer m_server;
    QList<QPointer<QTcpSocket>> m_sockets;
};
