// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QTcpServer>

class QTcpSocket;

// An HTTP server on 127.0.0.1 that answers every request with the same status and body, the
// way a broken or hostile game server or identity service might.
class AnswerServer : public QTcpServer
{
    Q_OBJECT

public:
    AnswerServer();

    QString base() const;
    void setAnswer(int status, const QByteArray &body);
    int answered() const { return m_answered; }

private:
    void onConnection();
    void onReadyRead(QTcpSocket *socket);

    int m_status = 200;
    QByteArray m_body;
    int m_answered = 0;
    QHash<QTcpSocket *, QByteArray> m_pending;
};
