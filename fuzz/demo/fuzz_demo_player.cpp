// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A playing player's frames (one per line) on the real demo server: logged in and created once
// over 127.0.0.1, then every frame goes to the server's handler as if the socket had received it.
#include "DemoServer.h"
#include "DemoServerStart.h"
#include "Game.h"
#include "ServerSettings.h"
#include "Session.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QWebSocket>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Plays each input as a logged-in player's frames against a running demo server. Startup brings
// the server up, then enter() logs in over HTTP and the WebSocket and waits for the code that
// shows the character is in play. For each input, playing() looks the session up again and the
// frames are emitted on it directly, past the socket; if no such session is left, enter() runs
// first. Server and socket persist between inputs, so one input can affect the next.
demo::DemoServer *server = nullptr;
QWebSocket *socket = nullptr;
QStringList received;

// Runs the event loop until done holds or about 10 seconds pass; done is asked once more at the
// end, so a condition met by the last events still counts.
bool waitFor(const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return done();
}

// Matches raw text, not parsed JSON: 203 is found only as "code":"203", without spaces, in what
// has arrived since the last clear.
bool sawCode(const QString &code)
{
    const QString needle = QStringLiteral("\"code\":\"%1\"").arg(code);
    return std::any_of(received.cbegin(), received.cend(),
                       [&](const QString &m) { return m.contains(needle); });
}

[[noreturn]] void fail(const char *what)
{
    fprintf(stderr, "fuzz_demo_player: %s\n", what);
    abort();
}

// Logs the player in over HTTP and the WebSocket, creating the character the first time.
void enter()
{
    const QString base = QStringLiteral("127.0.0.1:%1").arg(server->port());

    QNetworkAccessManager http;
    QNetworkRequest request(QUrl(QStringLiteral("http://%1/tavo/login/login").arg(base)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    QNetworkReply *reply = http.post(request, QByteArrayLiteral("userName=fuzz&passWord=pw"));
    if (!waitFor([reply] { return reply->isFinished(); }) ||
        reply->error() != QNetworkReply::NoError)
        fail("the login was not answered");

    delete socket;
    // A 203 left from the earlier connection would end the waits below before this login is
    // answered.
    received.clear();
    socket = new QWebSocket;
    QObject::connect(socket, &QWebSocket::textMessageReceived,
                     [](const QString &m) { received.append(m); });
    socket->open(QUrl(QStringLiteral("ws://%1/wsTest/fuzz").arg(base)));
    if (!waitFor([] { return socket->state() == QAbstractSocket::ConnectedState; }))
        fail("no connection");
    socket->sendTextMessage(QStringLiteral("fuzz✔pw"));
    if (!waitFor([] { return sawCode(QStringLiteral("202")) || sawCode(QStringLiteral("203")); }))
        fail("the login frame was not answered");
    // 203 means the character is already in play; a 202 alone leads on to creating it.
    if (sawCode(QStringLiteral("203")))
        return;
    socket->sendTextMessage(QStringLiteral("游侠✔1✔13✔30✔24✔13✔1✔a@b.c✔m"));
    if (!waitFor([] { return sawCode(QStringLiteral("203")); }))
        fail("the character was not created");
}

demo::Session *playing()
{
    for (demo::Session *session : server->game()->players()) {
        if (session->user() == QLatin1String("fuzz") &&
            session->state() == demo::Session::State::Playing)
            return session;
    }
    return nullptr;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    server = startDemoServer("fuzz_demo_player");
    server->game()->setFightRoundMs(1);
    enter();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A frame may end the session (the server closes on some input): come back in.
    demo::Session *player = playing();
    if (!player) {
        enter();
        player = playing();
    }
    if (!player)
        fail("the player cannot play");
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    // At most 32 lines are played, so of 40 the last 8 are dropped; an empty line still goes
    // through as an empty frame.
    for (const QByteArray &frame : input.split('\n').mid(0, 32))
        emit player->frameReceived(player, QString::fromUtf8(frame));
    received.clear();
    QCoreApplication::processEvents();
    return 0;
}
