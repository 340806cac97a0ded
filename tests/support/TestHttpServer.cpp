// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestHttpServer.h"

#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

// Records the requests that reach a local HTTP server and answers them from a table keyed by path,
// which setAnswer() and setRedirect() fill. A request is stored before its answer is looked up, so
// those that end in 404 are recorded too. waitForRequests() turns the event loop until enough have
// arrived.
QByteArray TestHttpServer::Request::header(const QByteArray &name) const
{
    // The first match wins; headerCount() tells whether a header was sent more than once.
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

int TestHttpServer::Request::headerCount(const QByteArray &name) const
{
    int n = 0;
    for (const auto &header : headers)
        n += header.first.compare(name, Qt::CaseInsensitive) == 0 ? 1 : 0;
    return n;
}

TestHttpServer::TestHttpServer(const QHostAddress &address)
    : m_host(address.toString())
{
    // A QUrl argument takes the rest of the path with its slashes, so this one rule serves nested
    // paths too.
    m_server.route("/<arg>", [this](const QUrl &, const QHttpServerRequest &request) {
        Request r;
        // POST alone is told apart; a GET is recorded as "other".
        r.method = request.method() == QHttpServerRequest::Method::Post ? QStringLiteral("POST")
                                                                        : QStringLiteral("other");
        r.url = request.url();
        r.headers = request.headers();
        r.body = request.body();
        m_requests.append(r);
        // The query is not part of the key, so a path gives the same answer whatever follows the
        // question mark.
        const auto it = m_answers.constFind(request.url().path());
        if (it == m_answers.constEnd())
            return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
        const auto status = static_cast<QHttpServerResponse::StatusCode>(it->status);
        // A location marks the entry as a redirect, which is sent without a body.
        if (it->location.isEmpty())
            return QHttpServerResponse("application/json", it->body, status);
        QHttpServerResponse redirect(status);
        redirect.setHeader("Location", it->location);
        return redirect;
    });
    m_port = m_server.listen(address, 0);
    if (m_port == 0)
        qFatal("test HTTP server cannot listen");
}

QString TestHttpServer::base() const
{
    return QStringLiteral("http://%1:%2").arg(m_host).arg(m_port);
}

QString TestHttpServer::refusedBase()
{
    // A port bound by a socket that never listens: connections to it are refused, and no other
    // test running beside this one can take it (a port merely closed again could be reused).
    static QTcpSocket *const holder = [] {
        auto *socket = new QTcpSocket;
        socket->bind(QHostAddress::LocalHost, 0);
        return socket;
    }();
    // The holder is static and stays bound, so repeated calls give the same port.
    return QStringLiteral("http://127.0.0.1:%1").arg(holder->localPort());
}

bool TestHttpServer::waitForRequests(int count, int timeoutMs) const
{
    return QTest::qWaitFor([&] { return m_requests.size() >= count; }, timeoutMs);
}
