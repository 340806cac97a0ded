// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConnectionGuard.h"
#include "DemoClient.h"
#include "DemoServer.h"
#include "Game.h"

#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>

using demo::DemoServer;
using namespace demotest;

namespace {

// What a raw connection got back before the server closed it (or the time ran out).
QByteArray rawExchange(quint16 port, const QList<QByteArray> &pieces, int waitMs = 3000)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(3000))
        return {};
    for (const QByteArray &piece : pieces) {
        socket.write(piece);
        socket.flush();
        QTest::qWait(20);
    }
    QByteArray answer;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < waitMs && socket.state() == QAbstractSocket::ConnectedState) {
        socket.waitForReadyRead(50);
        answer += socket.readAll();
    }
    return answer + socket.readAll();
}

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
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(start());
    }
    void cleanup()
    {
        m_http.reset();
        m_server.reset();
        m_dir.reset();
    }

    void metacharacterNamesStayData_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("name");
        QTest::newRow("SQL") << "o'; DROP TABLE accounts;--"
                             << "罗');DROP--";
        QTest::newRow("JSON") << "u\",\"code\":\"203"
                              << "x\"},{\"a\":1";
        QTest::newRow("percent and slash") << "%00/../x%2F"
                                           << "%s%n\\";
    }
    void metacharacterNamesStayData()
    {
        QFETCH(QString, user);
        QFETCH(QString, name);
        auto bystander = enter(*m_http, port(), QStringLiteral("bob"), QStringLiteral("路人"));
        QVERIFY(bystander);
        const qsizetype from = bystander->received.size();
        auto p = enter(*m_http, port(), user, name);
        QVERIFY(p);
        // Others see the name exactly, inside well-formed JSON.
        const int arrived = bystander->waitFor(QStringLiteral("mapDataUser"), from);
        QVERIFY(arrived >= 0);
        QCOMPARE(bystander->array(arrived).at(0)[QLatin1String("name")].toString(), name);
        QVERIFY(p->command(QStringLiteral("say ") + name, QStringLiteral("0")) >= 0);
        p.reset();
        bystander.reset();

        restart();
        const auto stored = m_server->accounts().character(user);
        QVERIFY(stored);
        QCOMPARE(stored->name, name);
        QCOMPARE(m_server->accounts().character(QStringLiteral("bob"))->name,
                 QStringLiteral("路人"));
        QVERIFY(m_http->login(user, QStringLiteral("nope")).isEmpty());
        QVERIFY(!m_http->login(user, QStringLiteral("pw")).isEmpty());
    }

    void twinNamesAreRefusedAtCreation_data()
    {
        QTest::addColumn<QString>("twin");
        QTest::newRow("ideographic space") << QStringLiteral("女侠\u3000");
        QTest::newRow("full-width") << QStringLiteral("Ｈｅｒｏ");
    }
    void twinNamesAreRefusedAtCreation()
    {
        QFETCH(QString, twin);
        QVERIFY(enter(*m_http, port(), QStringLiteral("alice"), QStringLiteral("女侠")));
        QVERIFY(enter(*m_http, port(), QStringLiteral("carol"), QStringLiteral("Hero")));
        QVERIFY(!m_http->login(QStringLiteral("bob"), QStringLiteral("pw")).isEmpty());
        Player bob;
        QVERIFY(bob.open(port(), QStringLiteral("bob")));
        QVERIFY(bob.command(QStringLiteral("bob✔pw"), QStringLiteral("202")) >= 0);
        const int refused =
            bob.command(twin + QStringLiteral("✔1✔13✔30✔24✔13✔1✔a@b.c✔m"), QStringLiteral("201"));
        QVERIFY(refused >= 0);
        QCOMPARE(bob.data(refused), QStringLiteral("这个名字已经有人用了。"));
        QVERIFY(!m_server->accounts().character(QStringLiteral("bob")));
    }

    void framesThatAreNotCommands_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::newRow("JSON") << "{\"code\":\"203\",\"data\":\"x\"}";
        QTest::newRow("a login frame in play") << "bob✔pw";
        QTest::newRow("a creation frame in play") << "另一个✔1✔13✔30✔24✔13✔1✔a@b.c✔m";
        QTest::newRow("NUL and controls") << QStringLiteral("look\u0000\u001b[2J\r\n");
        QTest::newRow("bidi override") << QStringLiteral("chat \u202eevil");
        QTest::newRow("only blanks") << QStringLiteral(" \u3000\t ");
        QTest::newRow("lone surrogate") << QString(QChar(0xd800));
        QTest::newRow("8 KB of text") << QString(8000, QLatin1Char('a'));
    }
    void framesThatAreNotCommands()
    {
        QFETCH(QString, frame);
        auto p = enter(*m_http, port(), QStringLiteral("alice"), QStringLiteral("女侠"));
        auto bob = enter(*m_http, port(), QStringLiteral("bob"), QStringLiteral("路人"));
        QVERIFY(p && bob);
        QSignalSpy closed(&p->socket, &QWebSocket::disconnected);
        p->socket.sendTextMessage(frame);
        p->socket.sendBinaryMessage(frame.toUtf8());
        QVERIFY(p->command(QStringLiteral("look"), QStringLiteral("mapName")) >= 0);
        QCOMPARE(closed.size(), 0);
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
        p->socket.sendTextMessage(QString(1024 * 1024, QLatin1Char('x')));
        QVERIFY(closed.wait(5000));
        QCOMPARE(p->socket.closeCode(), QWebSocketProtocol::CloseCodeTooMuchData);
        QVERIFY(bob->command(QStringLiteral("look"), QStringLiteral("mapName")) >= 0);
        // The character is kept and playable again.
        p = enter(*m_http, port(), QStringLiteral("alice"), QStringLiteral("女侠"));
        QVERIFY(p);
    }

    void aFloodOfCommandsLeavesOthersServed()
    {
        auto flooder = enter(*m_http, port(), QStringLiteral("alice"), QStringLiteral("女侠"));
        auto bob = enter(*m_http, port(), QStringLiteral("bob"), QStringLiteral("路人"));
        QVERIFY(flooder && bob);
        for (int i = 0; i < 3000; ++i)
            flooder->socket.sendTextMessage(i % 3 == 0 ? QStringLiteral("look")
                                                       : QStringLiteral("chat 刷屏"));
        QElapsedTimer timer;
        timer.start();
        QVERIFY(bob->command(QStringLiteral("look"), QStringLiteral("mapName"), 20000) >= 0);
        qInfo() << "another player's look answered" << timer.elapsed() << "ms into the flood";
        // The flooder is cut down to the steady rate, then served again.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return flooder->command(QStringLiteral("look"), QStringLiteral("mapName"), 500) >=
                       0;
            },
            20000));
    }

    void twoClientsOnOneAccount()
    {
        auto first = enter(*m_http, port(), QStringLiteral("alice"), QStringLiteral("女侠"));
        QVERIFY(first);
        QSignalSpy firstClosed(&first->socket, &QWebSocket::disconnected);
        auto second = enter(*m_http, port(), QStringLiteral("alice"), QStringLiteral("女侠"));
        QVERIFY(second);
        QVERIFY(firstClosed.wait(5000) || firstClosed.size() == 1);
        const int moved = second->command(QStringLiteral("look"), QStringLiteral("mapOut"));
        QVERIFY(moved >= 0);
        const QString exit = second->array(moved).at(0)[QLatin1String("cmd")].toString();
        const int arrived = second->command(exit, QStringLiteral("mapName"));
        QVERIFY(arrived >= 0);
        const QString room = m_server->accounts().character(QStringLiteral("alice"))->room;
        QVERIFY(!room.isEmpty());
        // The replaced connection cannot move the character any more.
        first->socket.sendTextMessage(QStringLiteral("south"));
        QTest::qWait(100);
        second.reset();
        QTRY_COMPARE(m_server->game()->connectionCount(), 0);
        QCOMPARE(m_server->accounts().character(QStringLiteral("alice"))->room, room);
    }

    void oversizedOrMalformedRequestsAreRefusedFromTheirHead_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<QByteArray>("status");
        const QByteArray head = "POST /tavo/login/login HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        QTest::newRow("100 MB declared, nothing sent")
            << QList<QByteArray>{head + "Content-Length: 104857600\r\n\r\n"} << QByteArray("413");
        QTest::newRow("100 MB declared, body streaming")
            << QList<QByteArray>{head + "Content-Length: 104857600\r\n\r\n",
                                 QByteArray(256 * 1024, 'a')}
            << QByteArray("413");
        QTest::newRow("just over the limit")
            << QList<QByteArray>{head + "Content-Length: " +
                                 QByteArray::number(demo::ConnectionGuard::MaxBodyBytes + 1) +
                                 "\r\n\r\n"}
            << QByteArray("413");
        QTest::newRow("a head that never ends")
            << QList<QByteArray>{head, "X-Pad: " + QByteArray(20 * 1024, 'p')} << QByteArray("431");
        QTest::newRow("chunked") << QList<QByteArray>{head + "Transfer-Encoding: chunked\r\n\r\n"}
                                 << QByteArray("411");
        QTest::newRow("not a number")
            << QList<QByteArray>{head + "Content-Length: 12abc\r\n\r\n"} << QByteArray("400");
        QTest::newRow("two lengths")
            << QList<QByteArray>{head + "Content-Length: 3\r\nContent-Length: 4\r\n\r\nabcd"}
            << QByteArray("400");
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
        const qsizetype at = answer.lastIndexOf("HTTP/1.1 ");
        QVERIFY2(at >= 0, answer.constData());
        QCOMPARE(answer.mid(at + 9, 3), status);
        // The server is fine and answers the next client.
        QVERIFY(!m_http->login(QStringLiteral("after"), QStringLiteral("pw")).isEmpty());
    }

    void requestsInPiecesAndPipelinesStillWork()
    {
        const QByteArray request = loginRequest("userName=piece&passWord=pw");
        QList<QByteArray> pieces;
        for (qsizetype i = 0; i < request.size(); i += 7)
            pieces.append(request.mid(i, 7));
        QByteArray answer = rawExchange(port(), pieces, 500);
        QVERIFY2(answer.contains("\"code\": \"200\""), answer.constData());
        answer = rawExchange(port(), {request + request + request}, 500);
        QCOMPARE(answer.count("\"code\": \"200\""), 3);
    }

    void idleConnectionsAreCappedAndTimedOut()
    {
        m_server->guard()->setMaxConnections(3);
        QList<QTcpSocket *> idle;
        for (int i = 0; i < 3; ++i) {
            idle.append(new QTcpSocket(this));
            idle.last()->connectToHost(QHostAddress::LocalHost, port());
            QVERIFY(idle.last()->waitForConnected(3000));
            QTRY_COMPARE(m_server->guard()->openConnections(), i + 1);
        }
        // A real client still gets in: the longest-idle connection makes room.
        QVERIFY(!m_http->login(QStringLiteral("alice"), QStringLiteral("pw")).isEmpty());
        QTRY_COMPARE(idle.first()->state(), QAbstractSocket::UnconnectedState);

        m_server->guard()->setIdleTimeoutMs(200);
        for (QTcpSocket *s : std::as_const(idle))
            QTRY_COMPARE_WITH_TIMEOUT(s->state(), QAbstractSocket::UnconnectedState, 3000);
        qDeleteAll(idle);
    }

    void playersAreNotIdledAndFillTheCapFirst()
    {
        m_server->guard()->setIdleTimeoutMs(200);
        auto p = enter(*m_http, port(), QStringLiteral("alice"), QStringLiteral("女侠"));
        QVERIFY(p);
        QTest::qWait(600);
        QVERIFY(p->command(QStringLiteral("look"), QStringLiteral("mapName")) >= 0);

        m_server->guard()->setMaxConnections(1);
        QTcpSocket late;
        late.connectToHost(QHostAddress::LocalHost, port());
        QVERIFY(late.waitForConnected(3000));
        QTRY_COMPARE(late.state(), QAbstractSocket::UnconnectedState);
        QVERIFY(p->command(QStringLiteral("look"), QStringLiteral("mapName")) >= 0);
    }

    void passwordGuessingIsLimited()
    {
        QVERIFY(!m_http->login(QStringLiteral("alice"), QStringLiteral("right")).isEmpty());
        for (int i = 0; i < 5; ++i) {
            const QJsonObject wrong = m_http->post(QStringLiteral("/tavo/login/login"),
                                                   loginBody("alice", QString::number(i)));
            QCOMPARE(wrong.value(QLatin1String("message")).toString(), QStringLiteral("密码错误"));
        }
        const QJsonObject refused = m_http->post(QStringLiteral("/tavo/login/login"),
                                                 loginBody("alice", QStringLiteral("right")));
        QCOMPARE(refused.value(QLatin1String("code")).toString(), QStringLiteral("400"));
        QCOMPARE(refused.value(QLatin1String("message")).toString(),
                 QStringLiteral("尝试次数过多，请稍后再试"));
        // The login frame counts against the same limit.
        Player frame;
        QVERIFY(frame.open(port(), QStringLiteral("alice")));
        const int answer = frame.command(QStringLiteral("alice✔right"), QStringLiteral("201"));
        QVERIFY(answer >= 0);
        QCOMPARE(frame.data(answer), QStringLiteral("尝试次数过多，请稍后再试"));
        // Others are not locked out by alice's guesser.
        QVERIFY(!m_http->login(QStringLiteral("bob"), QStringLiteral("pw")).isEmpty());
    }

    void guessesOverManyNamesAreLimitedPerAddress()
    {
        for (int i = 0; i < 20; ++i) {
            const QString user = QStringLiteral("u%1").arg(i);
            QVERIFY(!m_http->login(user, QStringLiteral("pw")).isEmpty());
            QVERIFY(m_http->login(user, QStringLiteral("guess")).isEmpty());
        }
        const QJsonObject refused = m_http->post(QStringLiteral("/tavo/login/login"),
                                                 loginBody("newcomer", QStringLiteral("pw")));
        QCOMPARE(refused.value(QLatin1String("message")).toString(),
                 QStringLiteral("尝试次数过多，请稍后再试"));
    }

    void aLockEndsWithItsWindow()
    {
        m_server->accounts().throttle().setLimits(2, 100, 300);
        QVERIFY(!m_http->login(QStringLiteral("alice"), QStringLiteral("right")).isEmpty());
        QVERIFY(m_http->login(QStringLiteral("alice"), QStringLiteral("a")).isEmpty());
        QVERIFY(m_http->login(QStringLiteral("alice"), QStringLiteral("b")).isEmpty());
        QVERIFY(m_http->login(QStringLiteral("alice"), QStringLiteral("right")).isEmpty());
        QTest::qWait(400);
        QVERIFY(!m_http->login(QStringLiteral("alice"), QStringLiteral("right")).isEmpty());
    }

    void theScriptStoreWantsAValidToken_data()
    {
        QTest::addColumn<QByteArray>("authorization");
        QTest::addColumn<int>("status");
        QTest::newRow("none") << QByteArray() << 401;
        QTest::newRow("forged") << QByteArray("Bearer AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA")
                                << 401;
        QTest::newRow("another scheme") << QByteArray("Basic YWxpY2U6cHc=") << 401;
        QTest::newRow("the login's token") << QByteArray() << 200;
    }
    void theScriptStoreWantsAValidToken()
    {
        QFETCH(QByteArray, authorization);
        QFETCH(int, status);
        const QString token = m_http->login(QStringLiteral("alice"), QStringLiteral("pw"));
        QVERIFY(!token.isEmpty());
        if (status == 200)
            authorization = "Bearer " + token.toLatin1();
        int httpStatus = 0;
        const QJsonObject answer =
            m_http->get(QStringLiteral("/tavo/tavoAi/list?name=**&status=1&userName=alice"),
                        authorization, &httpStatus);
        QCOMPARE(httpStatus, status);
        QCOMPARE(answer.value(QLatin1String("code")).toString(), QString::number(status));
    }

private:
    quint16 port() const { return m_server->port(); }
    bool start()
    {
        QString error;
        m_server = demotest::startServer(m_dir->path(), {}, &error);
        if (!m_server) {
            qWarning() << error;
            return false;
        }
        m_http = std::make_unique<Http>(m_server->port());
        return true;
    }
    void restart()
    {
        m_http.reset();
        m_server.reset();
        QVERIFY(start());
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DemoServer> m_server;
    std::unique_ptr<Http> m_http;
};

QTEST_GUILESS_MAIN(TestDemoHostile)
#include "tst_demohostile.moc"
