// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QHttpServer>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

// A real HTTP server on 127.0.0.1 with a free port. Every request is recorded; each path answers
// with the body set for it (status 200), or 404 when none is set.
class TestHttpServer
{
public:
    struct Request
    {
        QString method;
        QUrl url;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;

        // Header names are case-insensitive; a missing header reads as null.
        QByteArray header(const QByteArray &name) const;
        int headerCount(const QByteArray &name) const;
    };

    explicit TestHttpServer(const QHostAddress &address = QHostAddress::LocalHost);

    QString base() const;
    // A base URL on which nothing listens: requests to it get no answer.
    static QString refusedBase();

    void setAnswer(const QString &path, const QByteArray &body, int status = 200)
    {
        m_answers.insert(path, {status, body, {}});
    }
    // The path answers with a redirect (301, 302, 307, 308) to location.
    void setRedirect(const QString &path, const QString &location, int status)
    {
        m_answers.insert(path, {status, {}, location.toUtf8()});
    }
    const QList<Request> &requests() const { return m_requests; }
    bool waitForRequests(int count, int timeoutMs = 5000) const;

private:
    struct Answer
    {
        int status = 200;
        QByteArray body;
        QByteArray location;
    };

    QHttpServer m_server;
    QString m_host;
    quint16 m_port = 0;
    QHash<QString, Answer> m_answers;
    QList<Request> m_requests;
};
