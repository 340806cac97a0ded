// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small clients of the demo server for its tests: a WebSocket player that keeps what it was sent
// and a blocking HTTP helper.

#include "DemoServer.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>

#include <memory>
#include <vector>

namespace demotest {

// Runs the demo server inside the test's own thread and talks to it as its clients would.
// startServer loads the settings and listens; Http, Player and the raw sockets then use the port
// it got. Their waits keep the event loop turning instead of blocking it, because the server can
// answer only while that loop runs. enter joins the parts: HTTP login, WebSocket, login frame,
// then a creation frame if the account has no character. This sign separates the fields of those
// frames, as in bob✔pw.
inline const QString kCheck = QStringLiteral("\u2714");

// Percent-encodes the UTF-8 bytes of whatever is not a letter, a digit or one of - . _ ~, so a
// user name cannot break the form body or URL around it: a&b becomes a%26b, and a slash becomes
// %2F and stays inside its path segment.
inline QByteArray enc(const QString &s)
{
    return QUrl::toPercentEncoding(s);
}

// A demo server with its data in dir, listening on 127.0.0.1 and a free port; appcode, when given,
// is the identity stand-in's application code. Null with the reason in *error when it fails.
inline std::unique_ptr<demo::DemoServer> startServer(const QString &dir, const QString &appcode,
                                                     QString *error)
{
    // Starts empty, not as a copy of the process environment, so variables set on the machine do
    // not reach the settings.
    QProcessEnvironment env;
    if (!appcode.isEmpty())
        env.insert(QStringLiteral("JIANGHU_DEMO_APPCODE"), appcode);
    const auto settings = demo::ServerSettings::load(dir, env, error);
    if (!settings)
        return nullptr;
    auto server = std::make_unique<demo::DemoServer>(*settings);
    // Port 0 lets the system pick a free port; callers read it back with port().
    if (!server->start(QHostAddress::LocalHost, 0, error))
        return nullptr;
    return server;
}

inline QByteArray loginBody(const QString &user, const QString &password)
{
    return "userName=" + enc(user) + "&passWord=" + enc(password);
}

// Messages are appended in order of arrival and none is removed, so an index from waitFor or
// command stays good for data, text, array and payload. The handler captures this, so a Player has
// to stay where it was built.
struct Player
{
    QWebSocket socket;
    QList<QJsonObject> received;

    Player()
    {
        // Text that is not a JSON object is kept as an empty object, so each text message still
        // takes up one index.
        QObject::connect(
            &socket, &QWebSocket::textMessageReceived, &socket,
            [this](const QString &m) { received << QJsonDocument::fromJson(m.toUtf8()).object(); });
    }
    bool open(quint16 port, const QString &user)
    {
        // The spy has to exist before open() so that the signal is not missed. True means that the
        // WebSocket is up, not that the user is logged in.
        QSignalSpy connected(&socket, &QWebSocket::connected);
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/wsTest/").arg(port) +
                             QString::fromLatin1(enc(user)),
                         QUrl::StrictMode));
        return connected.wait(5000);
    }
    int command(const QString &frame, const QString &code, int timeoutMs = 5000)
    {
        // Noted before sending, so an older message with the same code cannot pass for the answer.
        const qsizetype from = received.size();
        socket.sendTextMessage(frame);
        return waitFor(code, from, timeoutMs);
    }
    // The index of the first message with code from index from on, or -1 after the time-out.
    int waitFor(const QString &code, qsizetype from = 0, int timeoutMs = 5000)
    {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            // Scans by index and before looking at the clock: the list grows during qWait, and a
            // message that came in the last wait is still found.
            for (qsizetype i = from; i < received.size(); ++i) {
                if (received.at(i).value(QLatin1String("code")).toString() == code)
                    return int(i);
            }
            if (timer.elapsed() > timeoutMs)
                return -1;
            QTest::qWait(5);
        }
    }
    int count(const QString &code) const
    {
        int n = 0;
        for (const QJsonObject &m : received)
            n += m.value(QLatin1String("code")).toString() == code ? 1 : 0;
        return n;
    }
    // Here and in the next functions i must be a valid index; check for the -1 of a time-out
    // first.
    QString data(int i) const { return received.at(i).value(QLatin1String("data")).toString(); }
    QString text(int i) const { return received.at(i).value(QLatin1String("msg")).toString(); }
    // "data" is itself a string of JSON and needs a second parse; text that is not an array gives
    // an empty one.
    QJsonArray array(int i) const { return QJsonDocument::fromJson(data(i).toUtf8()).array(); }
    // The second parse of message i's "data": an array or an object.
    QJsonValue payload(int i) const
    {
        const QJsonDocument doc = QJsonDocument::fromJson(data(i).toUtf8());
        // Text that does not parse ends up as an empty object.
        return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
    }
    bool sawText(const QString &needle, qsizetype from = 0) const
    {
        for (qsizetype i = from; i < received.size(); ++i) {
            if (text(int(i)).contains(needle))
                return true;
        }
        return false;
    }
};

// Each request waits for its answer with the event loop running. HTTP error answers are not
// failures here: their JSON body comes back like that of any other.
class Http
{
public:
    explicit Http(quint16 port)
        : m_port(port)
    {}
    void setPort(quint16 port) { m_port = port; }

    QJsonObject post(const QString &pathAndQuery, const QByteArray &body,
                     const QByteArray &authorization = {}, int *status = nullptr)
    {
        QNetworkRequest request = make(pathAndQuery, authorization);
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/x-www-form-urlencoded"));
        return finish(m_manager.post(request, body), status);
    }
    QJsonObject get(const QString &pathAndQuery, const QByteArray &authorization = {},
                    int *status = nullptr)
    {
        return finish(m_manager.get(make(pathAndQuery, authorization)), status);
    }
    // Logs in (registering on the spot) and returns the session token, empty when refused.
    QString login(const QString &user, const QString &password)
    {
        const QJsonObject answer =
            post(QStringLiteral("/tavo/login/login"), loginBody(user, password));
        return answer.value(QLatin1String("code")).toString() == QLatin1String("200")
                   ? answer.value(QLatin1String("result")).toString()
                   : QString();
    }

private:
    QNetworkRequest make(const QString &pathAndQuery, const QByteArray &authorization) const
    {
        QNetworkRequest request(QUrl(
            QStringLiteral("http://127.0.0.1:%1").arg(m_port) + pathAndQuery, QUrl::StrictMode));
        if (!authorization.isEmpty())
            request.setRawHeader("Authorization", authorization);
        return request;
    }
    // Takes ownership of raw and deletes it on each way out. After a time-out the result is empty
    // and *status keeps the value the caller gave it.
    static QJsonObject finish(QNetworkReply *raw, int *status)
    {
        std::unique_ptr<QNetworkReply> reply(raw);
        QSignalSpy finished(raw, &QNetworkReply::finished);
        // A reply that has already finished will not signal again, so waiting for it would use up
        // the whole time-out.
        if (!raw->isFinished() && !finished.wait(5000))
            return {};
        if (status)
            *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        return QJsonDocument::fromJson(reply->readAll()).object();
    }

    quint16 m_port;
    QNetworkAccessManager m_manager;
};

// WebSockets opened by hand, one from each of the local addresses given (any of 127.0.0.0/8), all
// at once, so that tests can be many clients; they never send a frame. Empty when an upgrade
// failed.
inline std::vector<std::unique_ptr<QTcpSocket>> openRawWebSockets(quint16 port, const QString &user,
                                                                  const QList<QHostAddress> &from)
{
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    for (const QHostAddress &address : from) {
        sockets.push_back(std::make_unique<QTcpSocket>());
        // Binding before connecting sets the source address that the server sees; port 0 leaves
        // the port to the system.
        if (!sockets.back()->bind(address, 0))
            return {};
        sockets.back()->connectToHost(QHostAddress::LocalHost, port);
    }
    const QByteArray handshake = "GET /wsTest/" + enc(user) +
                                 " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                                 "Connection: Upgrade\r\nSec-WebSocket-Key: "
                                 "dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
    std::vector<QByteArray> answers(sockets.size());
    std::vector<bool> sent(sockets.size(), false);
    const bool done = QTest::qWaitFor(
        [&] {
            bool all = true;
            for (size_t i = 0; i < sockets.size(); ++i) {
                QTcpSocket &s = *sockets[i];
                // The condition runs many times, and sent keeps the handshake to one per socket.
                if (!sent[i] && s.state() == QAbstractSocket::ConnectedState) {
                    s.write(handshake);
                    sent[i] = true;
                }
                // An answer may come in parts, so it is collected until the blank line that ends
                // its head.
                answers[i] += s.readAll();
                all = all && answers[i].contains("\r\n\r\n");
            }
            return all;
        },
        10000);
    for (const QByteArray &answer : answers) {
        // One failure gives up the whole set: returning destroys the sockets, which closes them.
        if (!done || !answer.startsWith("HTTP/1.1 101"))
            return {};
    }
    return sockets;
}

inline std::unique_ptr<QTcpSocket> openRawWebSocket(quint16 port, const QString &user,
                                                    const QHostAddress &from)
{
    auto sockets = openRawWebSockets(port, user, {from});
    return sockets.empty() ? nullptr : std::move(sockets.front());
}

// Logs in over HTTP and WebSocket and creates a character; the player is then in play.
inline std::unique_ptr<Player> enter(Http &http, quint16 port, const QString &user,
                                     const QString &name,
                                     const QString &password = QStringLiteral("pw"))
{
    if (http.login(user, password).isEmpty())
        return {};
    auto p = std::make_unique<Player>();
    if (!p->open(port, user))
        return {};
    p->socket.sendTextMessage(user + kCheck + password);
    // 202 means logged in without a character, 203 in play; either one ends the wait.
    if (!QTest::qWaitFor([&] { return p->count("202") + p->count("203") > 0; }, 5000))
        return {};
    // The account already has a character, so name goes unused; this is how a test brings a player
    // back.
    if (p->count("203") > 0)
        return p;
    if (p->command(name + kCheck + QStringLiteral("1✔13✔30✔24✔13✔1✔a@b.c✔m"),
                   QStringLiteral("203")) < 0)
        return {};
    return p;
}

} // namespace demotest
