// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/AnswerServer.h"

#include <QTcpSocket>

// Listens on a free local port chosen by the system, which base() reports. Each connection's bytes
// gather in m_pending until a whole request is there; then the answer last given to setAnswer() is
// written and the connection closed.
AnswerServer::AnswerServer()
{
    connect(this, &QTcpServer::newConnection, this, &AnswerServer::onConnection);
    listen(QHostAddress::LocalHost, 0);
}

QString AnswerServer::base() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(serverPort());
}

void AnswerServer::setAnswer(int status, const QByteArray &body)
{
    m_status = status;
    m_body = body;
}

void AnswerServer::onConnection()
{
    while (QTcpSocket *socket = nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_pending.remove(socket);
            socket->deleteLater();
        });
    }
}

void AnswerServer::onReadyRead(QTcpSocket *socket)
{
    QByteArray &request = m_pending[socket];
    request += socket->readAll();
    const qsizetype headEnd = request.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    qsizetype length = 0;
    // The header name is 15 characters with its colon; trimmed() drops the space and the trailing
    // carriage return. A missing or unreadable length counts as 0.
    for (const QByteArray &line : request.left(headEnd).split('\n')) {
        if (line.toLower().startsWith("content-length:"))
            length = line.mid(15).trimmed().toLongLong();
    }
    // A 100-byte head with a 20-byte body needs 124 bytes, 4 of them the blank line's; until then
    // the next readyRead adds more.
    if (request.size() < headEnd + 4 + length)
        return;
    m_pending.remove(socket);
    QByteArray answer = "HTTP/1.1 " + QByteArray::number(m_status) +
                        " Answer\r\n"
                        "Content-Type: application/json\r\nConnection: close\r\n"
                        "Content-Length: " +
                        QByteArray::number(m_body.size()) + "\r\n\r\n";
    socket->write(answer + m_body);
    // Closes only once the queued answer has been written.
    socket->disconnectFromHost();
    ++m_answered;
}
