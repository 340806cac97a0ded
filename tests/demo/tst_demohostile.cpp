// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccountStore.h"
#include "ConnectionGuard.h"
#include "DemoClient.h"
#include "DemoServer.h"
#include "Game.h"

#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <vector>

using demo::DemoServer;
using namespace demotest;

namespace {

// What a raw connection got back before the server closed it (or the time ran out).
QByteArray rawExchange(quint16 port, const QList<QByteArray> &pieces, int waitMs = 3000)
{
    // Connecting may block even though the server shares this thread, because the system completes
    // the TCP handshake before the server accepts.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(3000))
        return {};
    for (const QByteArray &piece : pieces) {
        socket.write(piece);
        socket.flush();
        // Turns the event loop so that the server can read this piece before the next one is
        // written.
        QTest::qWait(20);
    }
    QByteArray answer;
    QElapsedTimer timer;
    timer.start();
    // The server runs in this thread: wait with its events served, not blocked on the socket.
    while (timer.elapsed() < waitMs && socket.state() == QAbstractSocket::ConnectedState) {
        QTest::qWait(10);
        answer += socket.readAll();
    }
    // If the server closed while the pieces were still being sent, the loop above does not run and
    // the answer is picked up here.
    return answer + socket.readAll();
}

// Content-Length is taken from the body, so the request is complete in itself and several can be
// joined into a pipeline.
QByteArray loginRequest(const QByteArray &body)
{
    return "POST /tavo/login/login HTTP/1.1\r\nHost: 127.0.0.1\r\n"
           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

} // namespace

// The demo server against a hostile or broken client: it answers or ignores, never crashes, and
// never lets one player's input reach another player's data.
class TestDemoHostile : public QObject
{
    Q_OBJECT

private slots:
    // Points the standard paths at test locations, away from the user's own data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        // Runs before each test and each data row, so accounts, limits and failure counts do not
        // carry over.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(start());
    }
    void cleanup()
    {
        // Client first, then the server, and last the directory that the server keeps its data in.
        m_http.reset();
        m_server.reset();
        m_dir.reset();
    }

    void metacharacterNamesStayData_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("name");
        // Quotes and brackets that would end a string in a statement built by joining text.
        QTest::newRow("SQL") << "o'; DROP TABLE accounts;--"
                             << "罗');DROP--";
        // Pasted unescaped into JSON, the user would add a second "code" field, and the name would
        // close its object and open another.
        QTest::newRow("JSON") << "u\",\"code\":\"203"
                              << "x\"},{\"a\":1";
        // The user travels in the URL path as %2500%2F..%2Fx%252F; decoding it twice would yield a
        // NUL and real slashes.
        QTest::newRow("percent and slash") << "%00/../x%2F"
                                           << "%s%n\\";
    }
    void metacharacterNamesStayData()
    {
        QFETCH(QString, user);
        QFETCH(QString, name);
        // Enters first, so that it is there to be told of the other player's arrival.
        auto bystander = enter(*m_http, port(), QStringLiteral("bob"), QStringLiteral("路人"));
        QVERIFY(bystander);
        // Skips whatever the bystander was sent about its own entry.
        const qsizetype from = bystander->received.size();
        auto p = enter(*m_http, port(), user, name);
        QVERIFY(p);
        // Others see the name exactly, inside well-formed JSON.
        const int arrived = bystander->waitFor(QStringLiteral("mapDataUser"), from);
        QVERIFY(arrived >= 0);
        QCOMPARE(bystander->array(arrived).at(0)[QLatin1String("name")].toString(), name);
        QVERIFY(p->command(QStringLiteral("say ") + name, QStringLiteral("0")) >= 0);
        // Both players leave before the server they are connected to is replaced.
        p.reset();
        bystander.reset();

        // A new server on the same directory has to read the names back from what was stored.
        restart();
        const auto stored = m_server->accounts().character(user);
        QVERIFY(stored);
        QCOMPARE(stored->name, name);
        QCOMPARE(m_server->accounts().character(QStringLiteral("bob"))->name,
                 QStringLiteral("路人"));
        // The wrong password goes first, because login registers unknown names: had the account
        // been lost, "nope" would create it and return a token.
        QVERIFY(m_http->login(user, QStringLiteral("nope")).isEmpty());
        QVERIFY(!m_http->login(user, QStringLiteral("pw")).isEmpty());
    }

    void twinNamesAreRefusedAtCreation_data()
    {
        QTest::addColumn<QString>("twin");
        // Differs from 女侠 only by a trailing U+3000 space.
        QTest::newRow("ideographic space") << QStringLiteral("女侠\u3000");
        // The full-width forms of the letters in Hero.
        QTest::newRow("full-width") << QStringLiteral("Ｈｅｒｏ");
    }
    void twinNamesAreRefusedAtCreation()
    {
        QFETCH(QString, twin);
        // The returned players are not kept, so both sockets close again at once; the names must
        // be held by the characters, not by open connections.
        QVERIFY(enter(*m_http, port(), QStringLiteral("alice"), QStringLiteral("女侠")));
        QVERIFY(enter(*m_http, port(), QStringLiteral("carol"), QStringLiteral("Hero")));
        QVERIFY(!m_http->login(QStringLiteral("bob"), QStringLiteral("pw")).isEmpty());
        Player bob;
        QVERIFY(bob.open(port(), QStringLiteral("bob")));
        // 202 shows that bob is logged in and still has to create a character, the state in which
        // a name is judged.
        QVERIFY(bob.command(QStringLiteral("bob✔pw"), QStringLiteral("202")) >= 0);
        // 201 carries the refusal, with the reason for the player in "data".
        const int refused =
            bob.command(twin + QStringLiteral("✔1✔13✔30✔24✔13✔1✔a@b.c✔m"), QStringLiteral("201"));
        QVERIFY(refused >= 0);
        QCOMPARE(bob.data(refused), QStringLiteral("这个名字已经有人用了。"));
        // The refusal must not leave a partly created character behind.
        QVERIFY(!m_server->accounts().character(QStringLiteral("bob")));
    }

    void framesThatAreNotCommands_data()
    {
        QTest::addColumn<QString>("frame");
        // Shaped like a message of the server's own, with the code that tells a client it is in
        // play.
        QTest::newRow("JSON") << "{\"code\":\"203\",\"data\":\"x\"}";
        // Sent on alice's connection, it must not turn her into bob.
        QTest::newRow("a login frame in play") << "bob✔pw";
        QTest::newRow("a creation frame in play") << "另一个✔1✔13✔30✔24✔13✔1✔a@b.c✔m";
        // QStringLiteral knows its length and keeps the NUL; a plain char pointer would end there
        // and drop the rest.
        QTest::newRow("NUL and controls") << QStringLiteral("look\u0000\u001b[2J\r\n");
        // U+202E reverses the direction in which the text after it is displayed.
        QTest::newRow("bidi override") << QStringLiteral("chat \u202eevil");
        QTest::newRow("only blanks") << QStringLiteral(" \u3000\t ");
        // Half of a surrogate pair, which has no valid UTF-8 form.
        QTest::newRow("lone surrogate") << QString(QChar(0xd800));
        // 8000 bytes is long for a command but far below the 1 MB frame that closes a connection
        // in the next test.
        QTest::newRow("8 KB of text") << QString(8000, QLatin1Char('a'));
    }
    void framesThatAreNotCommands()
    {
        QFETCH(QString, frame);
        auto p = enter(*m_http, port(), QStringLiteral("alice"), QStringLiteral("女侠"));
        auto bob = enter(*m_http, port(), QStringLiteral("bob"), QStringLiteral("路人"));
        QVERIFY(p && bob);
        // Created before the frame goes out, so that a close at any later moment is counted.
        QSignalSpy closed(&p->socket, &QWebSocket::disconnected);
        p->socket.sendTextMessage(frame);
        // The same content goes out as a binary frame too, which reaches the server as another
        // kind of message.
        p->socket.sendBinaryMessage(frame.toUtf8());
        // Frames keep their order on a connection, so by the time this look is served the odd
        // frames before it have been dealt with.
        QVERIFY(p->command(QStringLiteral("look"), QStringLiteral("mapName")) >= 0);
        QCOMPARE(closed.size(), 0);
        // Neither bob's character nor his connection may be touched by what alice sent.
        QCOMPARE(m_server->accounts().character(QStringLiteral("bob"))->name,
                 QStringLiteral("路人"));
        QVERIFY(bob->command(QStringLiteral("look"), QStringLiteral("mapName")) >= 0);
    }

    void aMegabyteFrameClosesOnlyItsConnection()
    {
        auto p = enter(*m_http, port(), QStringLiteral("alice"), QStringLiteral("女侠"));
        auto bob = enter(*m_http, port(), QStringLiteral("bob"), QStringLiteral("路人"));
        QVERIFY(p && bob);
        QSignalSpy closed(&p->socket, &QWebSocket::disconnected);
        // 1024 * 1024 ASCII characters, so 1048576 bytes in a single message.
        p->socket.sendTextMessage(QString(1024 * 1024, QLatin1Char('x')));
        QVERIFY(closed.wait(5000));
        // The close code tells the client why: the message was too big, not a lost connection.
        QCOMPARE(p->socket.closeCode(), QWebSocketProtocol::CloseCodeTooMuchData);
        QVERIFY(bob->command(QStringLiteral("look"), QStringLiteral("mapName")) >= 0);
        // The character is kept and playable again.
        p = enter(*m_http, port(), QStringLiteral("alice"), QStringLiteral("女侠"));
        // enter logs in to the existing account and gets 203 without creating a character again.
        QVERIFY(p);
    }

    void aFloodOfCommandsLeavesOthersServed()
    {
        auto flooder = enter(*m_http, port(), QStringLiteral("alice"), QStringLiteral("女侠"));
        auto bob = enter(*m_http, port(), QStringLiteral("bob"), QStringLiteral("路人"));
        QVERIFY(flooder && bob);
        // 1000 looks and 2000 chat lines are queued before the event loop runs again, so the
        // server meets them as one burst.
        for (int i = 0; i < 3000; ++i)
            flooder->socket.sendTextMessage(i % 3 == 0 ? QStringLiteral("look")
                                                       : QStringLiteral("chat 刷屏"));
        QElapsedTimer timer;
        timer.start();
        // The limit is generous for slow machines; the time taken is logged below, not judged.
        QVERIFY(bob->command(QStringLiteral("look"), QStringLiteral("mapName"), 20000) >= 0);
        qInfo() << "another player's look answered" << timer.elapsed() << "ms into the flood";
        // The flooder is cut down to the steady rate, then served again.
        QVERIFY(QTest::qWaitFor(
            [&] {
                // A look may go unanswered while the flooder is held back, so each try sends a new
                // one and waits only 500 ms.
                return flooder->command(QStringLiteral("look"), QStringLiteral("mapName"), 500) >=
                       0;
            },
            20000));
    }

    void twoClientsOnOneAccount()
    {
        auto first = enter(*m_http, port(), QStringLiteral("alice"), QStringLiteral("女侠"));
        QVERIFY(first);
        // Set up before the second client enters, since that is what closes the first.
        QSignalSpy firstClosed(&first->socket, &QWebSocket::disconnected);
        auto second = enter(*m_http, port(), QStringLiteral("alice"), QStringLiteral("女侠"));
        QVERIFY(second);
        // wait() sees only new signals; a close that came while enter was still running is found
        // by the count instead.
        QVERIFY(firstClosed.wait(5000) || firstClosed.size() == 1);
        // mapOut lists the exits, and the "cmd" of the first is a command that leads out of this
        // room, so the test needs no knowledge of the map.
        const int moved = second->command(QStringLiteral("look"), QStringLiteral("mapOut"));
        QVERIFY(moved >= 0);
        const QString exit = second->array(moved).at(0)[QLatin1String("cmd")].toString();
        const int arrived = second->command(exit, QStringLiteral("mapName"));
        QVERIFY(arrived >= 0);
        // Read after the move, to be compared once both clients are gone.
        const QString room = m_server->accounts().character(QStringLiteral("alice"))->room;
        QVERIFY(!room.isEmpty());
        // The replaced connection cannot move the character any more.
        first->socket.sendTextMessage(QStringLiteral("south"));
        // Gives the server time to act on the command, if it reached it at all.
        QTest::qWait(100);
        second.reset();
        // Waits until the game has let go of the last connection, so that anything done on leaving
        // is included in the check below.
        QTRY_COMPARE(m_server->game()->connectionCount(), 0);
        QCOMPARE(m_server->accounts().character(QStringLiteral("alice"))->room, room);
    }

    void oversizedOrMalformedRequestsAreRefusedFromTheirHead_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<QByteArray>("status");
        // Has no blank line at its end, so each row can add its own headers and decide whether the
        // head ends.
        const QByteArray head = "POST /tavo/login/login HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        // 104857600 is 100 * 1024 * 1024. No body follows, so the refusal has to come from the
        // declared length alone.
        QTest::newRow("100 MB declared, nothing sent")
            << QList<QByteArray>{head + "Content-Length: 104857600\r\n\r\n"} << QByteArray("413");
        // The body is on its way when the refusal is due, and the 413 must still reach the client.
        QTest::newRow("100 MB declared, body streaming")
            << QList<QByteArray>{head + "Content-Length: 104857600\r\n\r\n",
                                 QByteArray(256 * 1024, 'a')}
            << QByteArray("413");
        // One byte over MaxBodyBytes, the smallest length that has to be refused; the row follows
        // the constant if it changes.
        QTest::newRow("just over the limit")
            << QList<QByteArray>{head + "Content-Length: " +
                                 QByteArray::number(demo::ConnectionGuard::MaxBodyBytes + 1) +
                                 "\r\n\r\n"}
            << QByteArray("413");
        // 20 KB of one header with no line end: the server has to give up on the head before it is
        // complete.
        QTest::newRow("a head that never ends")
            << QList<QByteArray>{head, "X-Pad: " + QByteArray(20 * 1024, 'p')} << QByteArray("431");
        // A chunked body declares no length in advance, so there is nothing to judge, and 411 asks
        // for one.
        QTest::newRow("chunked") << QList<QByteArray>{head + "Transfer-Encoding: chunked\r\n\r\n"}
                                 << QByteArray("411");
        // The digits at the start must not be taken as a length of 12.
        QTest::newRow("not a number")
            << QList<QByteArray>{head + "Content-Length: 12abc\r\n\r\n"} << QByteArray("400");
        // With lengths 3 and 4, the two readings disagree on whether the d belongs to this body or
        // to the next request.
        QTest::newRow("two lengths")
            << QList<QByteArray>{head + "Content-Length: 3\r\nContent-Length: 4\r\n\r\nabcd"}
            << QByteArray("400");
        // Both requests arrive in one write. The first is in order and gets its own answer; the
        // second must be judged as strictly.
        QTest::newRow("second request of a pipeline")
            << QList<QByteArray>{loginRequest("userName=a&passWord=b") + head +
                                 "Content-Length: 999999999\r\n\r\n"}
            << QByteArray("413");
    }
    void oversizedOrMalformedRequestsAreRefusedFromTheirHead()
    {
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(QByteArray, status);
        const QByteArray answer = rawExchange(port(), pieces);
        // The last status line counts, because a pipeline has the answers to earlier requests in
        // front of it.
        const qsizetype at = answer.lastIndexOf("HTTP/1.1 ");
        QVERIFY2(at >= 0, answer.constData());
        // "HTTP/1.1 " is 9 characters long, so the three after it are the status: "HTTP/1.1 413"
        // gives 413.
        QCOMPARE(answer.mid(at + 9, 3), status);
        // The server is fine and answers the next client.
        QVERIFY(!m_http->login(QStringLiteral("after"), QStringLiteral("pw")).isEmpty());
    }

    void requestsInPiecesAndPipelinesStillWork()
    {
        const QByteArray request = loginRequest("userName=piece&passWord=pw");
        QList<QByteArray> pieces;
        // Cuts without regard to lines: the 147 bytes make 21 pieces of 7, splitting header names,
        // the length and the body.
        for (qsizetype i = 0; i < request.size(); i += 7)
            pieces.append(request.mid(i, 7));
        // After a good answer the server may keep the connection open, and then the wait runs its
        // full time; hence 500 ms, not 3 s.
        QByteArray answer = rawExchange(port(), pieces, 500);
        QVERIFY2(answer.contains("\"code\": \"200\""), answer.constData());
        answer = rawExchange(port(), {request + request + request}, 500);
        // Each of the three joined requests needs an answer of its own; a lost or merged one
        // changes the count.
        QCOMPARE(answer.count("\"code\": \"200\""), 3);
    }

    void idleConnectionsAreCappedAndTimedOut()
    {
        // Lowered from the default so that three sockets are enough to fill it.
        m_server->guard()->setMaxConnections(3);
        QList<QTcpSocket *> idle;
        for (int i = 0; i < 3; ++i) {
            // Owned by the test object, so that a failed check, which returns early, does not leak
            // the sockets.
            idle.append(new QTcpSocket(this));
            idle.last()->connectToHost(QHostAddress::LocalHost, port());
            QVERIFY(idle.last()->waitForConnected(3000));
            // Waits until the guard has counted this one, because connected here only means that
            // the system took it. It also fixes their order of age.
            QTRY_COMPARE(m_server->guard()->openConnections(), i + 1);
        }
        // A real client still gets in: the longest-idle connection makes room.
        QVERIFY(!m_http->login(QStringLiteral("alice"), QStringLiteral("pw")).isEmpty());
        // The first one opened has been idle longest, so it is the one that has to go.
        QTRY_COMPARE(idle.first()->state(), QAbstractSocket::UnconnectedState);

        // Set only now: earlier, the time-out could have closed these sockets and hidden what the
        // cap does.
        m_server->guard()->setIdleTimeoutMs(200);
        for (QTcpSocket *s : std::as_const(idle))
            QTRY_COMPARE_WITH_TIMEOUT(s->state(), QAbstractSocket::UnconnectedState, 3000);
        qDeleteAll(idle);
    }

    void playersAreNotIdledAndFillTheCapFirst()
    {
        // In force before the player enters, so that the player's own connection falls under it.
        m_server->guard()->setIdleTimeoutMs(200);
        auto p = enter(*m_http, port(), QStringLiteral("alice"), QStringLiteral("女侠"));
        QVERIFY(p);
        // Three times the idle time without a word from the player.
        QTest::qWait(600);
        QVERIFY(p->command(QStringLiteral("look"), QStringLiteral("mapName")) >= 0);

        // The player alone now fills the cap, and the newcomer has to be turned away instead of
        // the player making room.
        m_server->guard()->setMaxConnections(1);
        QTcpSocket late;
        late.connectToHost(QHostAddress::LocalHost, port());
        // Succeeds even for a connection about to be refused: the system accepts it first, and the
        // server closes it afterwards.
        QVERIFY(late.waitForConnected(3000));
        QTRY_COMPARE(late.state(), QAbstractSocket::UnconnectedState);
        QVERIFY(p->command(QStringLiteral("look"), QStringLiteral("mapName")) >= 0);
    }

    // A head may ask for a WebSocket without the upgrade happening (without "Connection: Upgrade"
    // the HTTP server takes it for a plain request); the requests after it on the same
    // connection are judged all the same.
    void anUpgradeThatDidNotHappenLeavesTheLimitsOn_data()
    {
        QTest::addColumn<QByteArray>("asking");
        QTest::addColumn<QByteArray>("then");
        QTest::addColumn<QByteArray>("status");
        // Names the upgrade but leaves out the "Connection: Upgrade" header that it needs.
        const QByteArray elsewhere =
            "GET /x HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n\r\n";
        // The same request on the path where a complete upgrade would succeed.
        const QByteArray game =
            "GET /wsTest/alice HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n\r\n";
        // Left without its blank line, for each row to finish or leave open.
        const QByteArray post = "POST /tavo/tavoAi/addVesk HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        // 268435456 is 256 * 1024 * 1024.
        QTest::newRow("256 MB body") << elsewhere << post + "Content-Length: 268435456\r\n\r\n"
                                     << QByteArray("413");
        QTest::newRow("endless head")
            << elsewhere << post + "X-Pad: " + QByteArray(20 * 1024, 'p') << QByteArray("431");
        QTest::newRow("chunked") << elsewhere << post + "Transfer-Encoding: chunked\r\n\r\n"
                                 << QByteArray("411");
        QTest::newRow("the game path, 256 MB body")
            << game << post + "Content-Length: 268435456\r\n\r\n"
            << QByteArray("413");
    }
    void anUpgradeThatDidNotHappenLeavesTheLimitsOn()
    {
        QFETCH(QByteArray, asking);
        QFETCH(QByteArray, then);
        QFETCH(QByteArray, status);
        // Both go over one connection, the second a moment after the first, so the guard has
        // already seen the upgrade request when the next head comes.
        const QByteArray answer = rawExchange(port(), {asking, then});
        // The first request gets an answer too; the last status line belongs to the second.
        const qsizetype at = answer.lastIndexOf("HTTP/1.1 ");
        QVERIFY2(at >= 0, answer.constData());
        QCOMPARE(answer.mid(at + 9, 3), status);
    }

    void anUpgradeThatDidNotHappenIsIdledAndMakesRoom()
    {
        const QByteArray asking =
            "GET /x HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n\r\n";
        // Both places are taken by the two connections below.
        m_server->guard()->setMaxConnections(2);
        std::vector<std::unique_ptr<QTcpSocket>> asked;
        for (int i = 0; i < 2; ++i) {
            asked.push_back(std::make_unique<QTcpSocket>());
            QTcpSocket &s = *asked.back();
            s.connectToHost(QHostAddress::LocalHost, port());
            QVERIFY(s.waitForConnected(3000));
            s.write(asking);
            // Waiting for each answer makes sure that the server has dealt with the upgrade
            // request before the test goes on.
            QVERIFY(QTest::qWaitFor([&] { return s.bytesAvailable() > 0; }, 3000));
            // The 404 shows that it was handled as a plain request; the connection stays open and
            // idle after it.
            QVERIFY(s.readAll().startsWith("HTTP/1.1 404"));
        }
        // Not game connections: the cap still makes room for a real client.
        QVERIFY(!m_http->login(QStringLiteral("alice"), QStringLiteral("pw")).isEmpty());
        // The older of the two gives up its place, as with any idle HTTP connection.
        QTRY_COMPARE(asked.front()->state(), QAbstractSocket::UnconnectedState);
        // And the idle time still closes them.
        m_server->guard()->setIdleTimeoutMs(200);
        // The younger one outlived the cap, so only the idle time is left to close it.
        QTRY_COMPARE_WITH_TIMEOUT(asked.back()->state(), QAbstractSocket::UnconnectedState, 3000);
    }

    void connectionsThatDoNotLogInAreClosedAtTheirDeadline_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("deadlineMs");
        // The client only opens its first connection; a login frame comes 0.2 s after the next.
        QTest::newRow("the first connection, under ✔") << kCheck << 300;
        QTest::newRow("under a user name, no login frame") << QStringLiteral("alice") << 900;
    }
    void connectionsThatDoNotLogInAreClosedAtTheirDeadline()
    {
        QFETCH(QString, user);
        QFETCH(int, deadlineMs);
        // The first value is for connections opened under ✔, the second for those under a user
        // name; they lie far enough apart to tell which one applied.
        m_server->game()->setLoginDeadlines(300, 900);
        // Enters after the deadlines are set, so that this connection started out on one as well.
        auto player = enter(*m_http, port(), QStringLiteral("bob"), QStringLiteral("路人"));
        QVERIFY(player);
        Player waiting;
        QElapsedTimer clock;
        // Started before the connection opens, so the measured time covers at least the whole
        // deadline.
        clock.start();
        QVERIFY(waiting.open(port(), user));
        QSignalSpy closed(&waiting.socket, &QWebSocket::disconnected);
        QVERIFY(closed.wait(deadlineMs + 3000));
        // A close that comes too early is wrong as well; the 50 ms allow for coarse timers.
        QVERIFY2(clock.elapsed() >= deadlineMs - 50, qPrintable(QString::number(clock.elapsed())));
        // A player who logged in is not on a deadline.
        QVERIFY(player->command(QStringLiteral("look"), QStringLiteral("mapName")) >= 0);
        QCOMPARE(player->socket.state(), QAbstractSocket::ConnectedState);
    }

    void aLoginFrameInTimeIsServed()
    {
        // Opened under a user name, the connection below has 600 ms to send its login frame.
        m_server->game()->setLoginDeadlines(300, 600);
        QVERIFY(!m_http->login(QStringLiteral("alice"), QStringLiteral("pw")).isEmpty());
        Player p;
        QVERIFY(p.open(port(), QStringLiteral("alice")));
        // A pause as long as the one a client leaves before its login frame, well within the 600
        // ms.
        QTest::qWait(200);
        QVERIFY(p.command(QStringLiteral("alice✔pw"), QStringLiteral("202")) >= 0);
        // Logged in, though not yet created: past the deadline the connection stays.
        QTest::qWait(800);
        QCOMPARE(p.socket.state(), QAbstractSocket::ConnectedState);
        QVERIFY(p.command(QStringLiteral("女侠✔1✔13✔30✔24✔13✔1✔a@b.c✔m"), QStringLiteral("203")) >=
                0);
    }

    void oneAddressKeepsFewConnectionsThatDidNotLogIn()
    {
        m_server->game()->setMaxUnauthenticatedPerAddress(3);
        // Any 127.x.x.x address is local, so one machine can play several clients.
        const QHostAddress crowd(QStringLiteral("127.0.0.7"));
        const QHostAddress other(QStringLiteral("127.0.0.8"));
        // Opened before the others, so it would be the first to go if the limit counted all
        // addresses together.
        auto elsewhere = openRawWebSocket(port(), kCheck, other);
        QVERIFY(elsewhere);
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        for (int i = 0; i < 5; ++i) {
            // One at a time, each upgraded before the next starts, so their order of age is
            // certain.
            sockets.push_back(openRawWebSocket(port(), QStringLiteral("u%1").arg(i), crowd));
            QVERIFY(sockets.back());
        }
        // The oldest ones of that address went; the newest three and the other address stay.
        for (int i = 0; i < 2; ++i)
            QTRY_COMPARE(sockets.at(i)->state(), QAbstractSocket::UnconnectedState);
        // Leaves time for a close that should not happen to show before the rest are checked.
        QTest::qWait(100);
        for (int i = 2; i < 5; ++i)
            QCOMPARE(sockets.at(i)->state(), QAbstractSocket::ConnectedState);
        QCOMPARE(elsewhere->state(), QAbstractSocket::ConnectedState);
        // The newest three of the crowd and the one from the other address.
        QCOMPARE(m_server->game()->connectionCount(), 4);
    }

    // 256 connections that never log in, from many addresses: a real player still logs in.
    void aLoginIsServedWhileTheServerIsFullOfIdleConnections_data()
    {
        QTest::addColumn<QString>("user");
        QTest::newRow("under ✔") << kCheck;
        QTest::newRow("under user names") << QStringLiteral("idle");
    }
    void aLoginIsServedWhileTheServerIsFullOfIdleConnections()
    {
        QFETCH(QString, user);
        const int cap = demo::ConnectionGuard::DefaultMaxConnections;
        const int perAddress = demo::Game::DefaultMaxUnauthenticatedPerAddress;
        // Opening them all must not outlast their deadlines on a loaded machine.
        m_server->game()->setLoginDeadlines(120 * 1000, 120 * 1000);
        QList<QHostAddress> from;
        for (int i = 0; i < cap; ++i)
            from.append(QHostAddress(QStringLiteral("127.0.1.%1").arg(1 + i / perAddress)));
        const std::vector<std::unique_ptr<QTcpSocket>> idle = openRawWebSockets(port(), user, from);
        // An empty result means that an upgrade failed; the checks on front() and back() below
        // need the sockets.
        QCOMPARE(idle.size(), size_t(cap));
        QTRY_COMPARE(m_server->game()->connectionCount(), cap);
        // Game and guard both count cap connections, so there is no free place when the player
        // comes.
        QCOMPARE(m_server->guard()->openConnections(), cap);
        QElapsedTimer clock;
        clock.start();
        // Needs places for the HTTP login and for the WebSocket, each made by closing an idle
        // connection.
        auto p = enter(*m_http, port(), QStringLiteral("alice"), QStringLiteral("女侠"));
        QVERIFY(p);
        qInfo() << "logged in and created in" << clock.elapsed() << "ms with" << cap
                << "idle connections open";
        QVERIFY(p->command(QStringLiteral("look"), QStringLiteral("mapName")) >= 0);
        QVERIFY(m_server->guard()->openConnections() <= cap);
        // The oldest idle connection made room; most are still there.
        QTRY_COMPARE(idle.front()->state(), QAbstractSocket::UnconnectedState);
        // The newest idle connection is the last in line to be closed, so it has to be open still.
        QCOMPARE(idle.back()->state(), QAbstractSocket::ConnectedState);
    }

    void passwordGuessingIsLimited()
    {
        // Registers alice with this password, which makes the guesses below wrong ones.
        QVERIFY(!m_http->login(QStringLiteral("alice"), QStringLiteral("right")).isEmpty());
        for (int i = 0; i < 5; ++i) {
            const QJsonObject wrong = m_http->post(QStringLiteral("/tavo/login/login"),
                                                   loginBody("alice", QString::number(i)));
            // Up to the fifth failure the answer still says that the password is wrong, not that
            // the limit is reached.
            QCOMPARE(wrong.value(QLatin1String("message")).toString(), QStringLiteral("密码错误"));
        }
        // The right password is refused too; otherwise a guesser would learn from the answer that
        // it had been found.
        const QJsonObject refused = m_http->post(QStringLiteral("/tavo/login/login"),
                                                 loginBody("alice", QStringLiteral("right")));
        QCOMPARE(refused.value(QLatin1String("code")).toString(), QStringLiteral("400"));
        QCOMPARE(refused.value(QLatin1String("message")).toString(),
                 QStringLiteral("尝试次数过多，请稍后再试"));
        // The login frame counts against the same limit.
        Player frame;
        QVERIFY(frame.open(port(), QStringLiteral("alice")));
        // Opening the WebSocket is still allowed; it is the login frame that gets 201 and the same
        // reason.
        const int answer = frame.command(QStringLiteral("alice✔right"), QStringLiteral("201"));
        QVERIFY(answer >= 0);
        QCOMPARE(frame.data(answer), QStringLiteral("尝试次数过多，请稍后再试"));
        // Others are not locked out by alice's guesser.
        QVERIFY(!m_http->login(QStringLiteral("bob"), QStringLiteral("pw")).isEmpty());
    }

    // Failures count per user name and address: a guesser elsewhere never locks the owner out.
    void guessesFromAnotherAddressDoNotLockTheOwnerOut()
    {
        QVERIFY(!m_http->login(QStringLiteral("alice"), QStringLiteral("right")).isEmpty());
        demo::AccountStore &accounts = m_server->accounts();
        // An address this machine cannot connect from, which is why the guesses go straight to the
        // account store instead of through a client.
        const QHostAddress guesser(QStringLiteral("203.0.113.9"));
        // Uses up exactly the number of failures allowed for one name from one address.
        for (int i = 0; i < demo::LoginThrottle::DefaultPerUser; ++i)
            QCOMPARE(accounts.checkLogin(QStringLiteral("alice"), QString::number(i), guesser),
                     demo::AccountStore::Login::WrongPassword);
        // The guesser is stopped, even with the right password.
        QCOMPARE(accounts.checkLogin(QStringLiteral("alice"), QStringLiteral("right"), guesser),
                 demo::AccountStore::Login::Throttled);
        // The path that also registers must hold to the same limit, or it would be a way around
        // it.
        QCOMPARE(accounts.loginOrRegister(QStringLiteral("alice"), QStringLiteral("x"), guesser),
                 demo::AccountStore::Login::Throttled);
        // The owner, from 127.0.0.1, logs in over HTTP and with the login frame.
        QVERIFY(!m_http->login(QStringLiteral("alice"), QStringLiteral("right")).isEmpty());
        Player frame;
        QVERIFY(frame.open(port(), QStringLiteral("alice")));
        // Neither door to the account is shut for the owner, whose own address has no failures
        // against it.
        QVERIFY(frame.command(QStringLiteral("alice✔right"), QStringLiteral("202")) >= 0);
    }

    void guessesOverManyNamesAreLimitedPerAddress()
    {
        // One failure for each of 20 names stays below the limit for a name, but they add up for
        // the address. The good logins in between do not clear that count.
        for (int i = 0; i < 20; ++i) {
            const QString user = QStringLiteral("u%1").arg(i);
            QVERIFY(!m_http->login(user, QStringLiteral("pw")).isEmpty());
            QVERIFY(m_http->login(user, QStringLiteral("guess")).isEmpty());
        }
        // A name that has never failed is refused as well, so the limit applies to registering
        // too.
        const QJsonObject refused = m_http->post(QStringLiteral("/tavo/login/login"),
                                                 loginBody("newcomer", QStringLiteral("pw")));
        QCOMPARE(refused.value(QLatin1String("message")).toString(),
                 QStringLiteral("尝试次数过多，请稍后再试"));
    }

    void aLockEndsWithItsWindow()
    {
        // Two failures now lock a name, and the short window lets the test wait for its end.
        m_server->accounts().throttle().setLimits(2, 100, 300);
        QVERIFY(!m_http->login(QStringLiteral("alice"), QStringLiteral("right")).isEmpty());
        QVERIFY(m_http->login(QStringLiteral("alice"), QStringLiteral("a")).isEmpty());
        QVERIFY(m_http->login(QStringLiteral("alice"), QStringLiteral("b")).isEmpty());
        // The right password fails while the lock holds, which shows that the two failures above
        // were enough.
        QVERIFY(m_http->login(QStringLiteral("alice"), QStringLiteral("right")).isEmpty());
        // Longer than the 300 ms window, counted from after the last attempt.
        QTest::qWait(400);
        QVERIFY(!m_http->login(QStringLiteral("alice"), QStringLiteral("right")).isEmpty());
    }

    void theScriptStoreWantsAValidToken_data()
    {
        QTest::addColumn<QByteArray>("authorization");
        QTest::addColumn<int>("status");
        QTest::newRow("none") << QByteArray() << 401;
        // Has the form of a bearer token but was not issued by this server.
        QTest::newRow("forged") << QByteArray("Bearer AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA")
                                << 401;
        QTest::newRow("another scheme") << QByteArray("Basic YWxpY2U6cHc=") << 401;
        // The token exists only once the test has logged in, so the column stays empty and the
        // test fills it in.
        QTest::newRow("the login's token") << QByteArray() << 200;
    }
    void theScriptStoreWantsAValidToken()
    {
        QFETCH(QByteArray, authorization);
        QFETCH(int, status);
        const QString token = m_http->login(QStringLiteral("alice"), QStringLiteral("pw"));
        QVERIFY(!token.isEmpty());
        // Only the row that expects success gets the session token; the others keep what their
        // column says.
        if (status == 200)
            authorization = "Bearer " + token.toLatin1();
        // If no answer comes, this stays 0, and the comparison below fails instead of reading a
        // stray value.
        int httpStatus = 0;
        const QJsonObject answer =
            m_http->get(QStringLiteral("/tavo/tavoAi/list?name=**&status=1&userName=alice"),
                        authorization, &httpStatus);
        QCOMPARE(httpStatus, status);
        // The body repeats the HTTP status as a string, so both have to agree.
        QCOMPARE(answer.value(QLatin1String("code")).toString(), QString::number(status));
    }

private:
    quint16 port() const { return m_server->port(); }
    bool start()
    {
        QString error;
        // No application code is given, so the server runs without that setting.
        m_server = demotest::startServer(m_dir->path(), {}, &error);
        if (!m_server) {
            qWarning() << error;
            return false;
        }
        // Each start may get another port, so the client is built anew along with the server.
        m_http = std::make_unique<Http>(m_server->port());
        return true;
    }
    void restart()
    {
        m_http.reset();
        // The old server must be gone before start() opens a new one on the same directory;
        // assigning over it would keep both alive for a moment.
        m_server.reset();
        QVERIFY(start());
    }

    // Members are destroyed in reverse order, so the client and the server go before the directory
    // here too, as in cleanup.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DemoServer> m_server;
    std::unique_ptr<Http> m_http;
};

// Sets up an application with an event loop but no display, which is enough for sockets and
// timers.
QTEST_GUILESS_MAIN(TestDemoHostile)
#include "tst_demohostile.moc"
