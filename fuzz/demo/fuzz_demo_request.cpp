// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Raw bytes on a connection to the real demo server over 127.0.0.1: its guard, Qt's HTTP reading,
// the routes and the WebSocket handshake all see them. Each input is one connection, written in
// pieces (the first byte picks their size), read until the server closes it or falls quiet.
// Every 64 inputs the server must still answer a request of its own.
#include "ConnectionGuard.h"
#include "DemoServer.h"
#include "DemoServerStart.h"
#include "ServerSettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QProcessEnvironment>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

demo::DemoServer *server = nullptr;
int inputs = 0;

[[noreturn]] void fail(const char *what)
{
    fprintf(stderr, "fuzz_demo_request: %s\n", what);
    abort();
}

// Serves events until done or the time is up.
bool serveUntil(const std::function<bool()> &done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

QByteArray exchange(const QByteArray &bytes, qsizetype piece, int quietMs)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server->port());
    if (!serveUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 5000))
        fail("no connection");
    QByteArray answer;
    for (qsizetype at = 0; at < bytes.size(); at += piece) {
        socket.write(bytes.mid(at, piece));
        QCoreApplication::processEvents();
        answer += socket.readAll();
    }
    QElapsedTimer quiet;
    quiet.start();
    serveUntil(
        [&] {
            const QByteArray more = socket.readAll();
            if (!more.isEmpty())
                quiet.restart();
            answer += more;
            return socket.state() != QAbstractSocket::ConnectedState || quiet.elapsed() > quietMs;
        },
        2000);
    socket.abort();
    return answer;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    server = startDemoServer("fuzz_demo_request");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const qsizetype piece = 1 + data[0] * 4;
    exchange(QByteArray(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)), piece, 20);
    if (++inputs % 64 == 0) {
        const QByteArray answer =
            exchange("GET /nowhere HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 64, 200);
        if (!answer.startsWith("HTTP/1.1 404"))
            fail("the server no longer answers");
    }
    // Aborted connections are let go of before the next input.
    serveUntil([] { return server->guard()->openConnections() == 0; }, 200);
    return 0;
}
