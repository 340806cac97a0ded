#include "core/ConstantConfiguration.h"
#include "core/Entiy.h"
#include "core/MyWs.h"
#include "core/SendCommand.h"
#include "support/ClientFixture.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using GameMain::Config::ConstantConfiguration;

namespace {
// Accepts and drops every connection, so each attempt to open one ends in an error.
struct DroppingServer
{
    DroppingServer()
    {
        if (!server.listen(QHostAddress::LocalHost, 0))
            qFatal("cannot listen");
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            while (QTcpSocket *s = server.nextPendingConnection()) {
                ++attempts;
                s->abort();
                s->deleteLater();
            }
        });
    }
    QString wsBase() const
    {
        return QStringLiteral("ws://127.0.0.1:%1/wsTest").arg(server.serverPort());
    }

    QTcpServer server;
    int attempts = 0;
};
} // namespace

class TestConnection : public QObject
{
    Q_OBJECT

private slots:
    void firstConnectionUsesTheSeparatorAsUserName()
    {
        ClientFixture f;
        QVERIFY(f.start());
        QCOMPARE(f.server.last().path, QStringLiteral("/wsTest/%E2%9C%94"));
        QCOMPARE(f.client->entiy()->MyWs->userName, ConstantConfiguration::DUI);
        QCOMPARE(ConstantConfiguration::WebSocket.data(),
                 f.client->entiy()->MyWs->webSocket.data());
    }

    void userNameIsOnePathSegment_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::newRow("slash") << "a/b"
                               << "/wsTest/a%2Fb";
        QTest::newRow("question mark") << "a?b"
                                       << "/wsTest/a%3Fb";
        QTest::newRow("hash") << "a#b"
                              << "/wsTest/a%23b";
        QTest::newRow("blank") << "a b"
                               << "/wsTest/a%20b";
        QTest::newRow("percent") << "100%"
                                 << "/wsTest/100%25";
        QTest::newRow("dots") << ".."
                              << "/wsTest/..";
        QTest::newRow("chinese") << "张三"
                                 << "/wsTest/%E5%BC%A0%E4%B8%89";
    }
    void userNameIsOnePathSegment()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        ClientFixture f;
        QVERIFY(f.start());
        MyWs *ws = f.client->entiy()->MyWs;
        ws->Destroy();
        ws->Init(name);
        QVERIFY(f.server.waitForConnections(2));
        QCOMPARE(f.server.last().path, path);
    }

    void initWhileHeldOnlyChangesTheName()
    {
        ClientFixture f;
        QVERIFY(f.start());
        MyWs *ws = f.client->entiy()->MyWs;
        QWebSocket *held = ws->webSocket;
        ws->Init(QStringLiteral("player"));
        QCOMPARE(ws->userName, QStringLiteral("player"));
        QCOMPARE(ws->webSocket.data(), held);
        QTest::qWait(100);
        QCOMPARE(f.server.connectionCount(), 1);
    }

    void destroyClosesOnceAndSendingThenDrops()
    {
        ClientFixture f;
        QVERIFY(f.start());
        MyWs *ws = f.client->entiy()->MyWs;
        QPointer<QWebSocket> serverSide = f.server.peer(0).socket;
        QSignalSpy closed(serverSide.data(), &QWebSocket::disconnected);
        ws->Destroy();
        ws->Destroy();
        QVERIFY(ws->webSocket.isNull());
        QVERIFY(closed.wait());
        SendCommand(QStringLiteral("look"));
        QTest::qWait(100);
        QCOMPARE(closed.size(), 1);
        QVERIFY(f.sent().isEmpty());

        // Nothing held: Destroy does nothing; a new Init opens again and sending resumes.
        ws->Destroy();
        ws->Init(QStringLiteral("player"));
        QVERIFY(f.server.waitForConnections(2));
        QTRY_VERIFY(ConstantConfiguration::WebSocket);
        SendCommand(QStringLiteral("look"));
        QVERIFY(f.server.waitForFrames(1, 1));
        QCOMPARE(f.server.peer(1).frames, QStringList{"look"});
    }

    void sendingBeforeAnyConnectionIsDropped()
    {
        ClientFixture f;
        SendCommand(QStringLiteral("look")); // nothing open yet: dropped, nothing queued
        QVERIFY(f.start());
        SendCommand(QStringLiteral("score"));
        QVERIFY(f.server.waitForFrames(0, 1));
        QTest::qWait(50);
        QCOMPARE(f.sent(), QStringList{"score"});
    }

    void framesGoOutExactlyAsBuilt()
    {
        ClientFixture f;
        QVERIFY(f.start());
        const QStringList frames{"", " look ", "chat 你好\n", "a✔b✔c"};
        for (const QString &frame : frames)
            SendCommand(frame);
        QVERIFY(f.server.waitForFrames(0, int(frames.size())));
        QCOMPARE(f.sent(), frames);
    }

    void closeIsNotRepaired()
    {
        ClientFixture f;
        QVERIFY(f.start());
        f.enterHome();
        f.server.closeAll();
        QTRY_VERIFY(ConstantConfiguration::WebSocket.isNull() ||
                    ConstantConfiguration::WebSocket->state() != QAbstractSocket::ConnectedState);
        QTest::qWait(700);
        QCOMPARE(f.server.connectionCount(), 1);
    }

    void errorDuringCreationReopensWithAPause()
    {
        DroppingServer dropper;
        const int &attempts = dropper.attempts;

        ClientFixture f;
        QVERIFY(f.start());
        f.feed(QStringLiteral(R"({"code":"202"})"));
        MyWs *ws = f.client->entiy()->MyWs;
        ws->Destroy();
        ConstantConfiguration::ws = dropper.wsBase();
        ws->Init(QStringLiteral("player"));
        QTRY_VERIFY_WITH_TIMEOUT(attempts >= 3, 5000);
        // Pauses of 0.5 s and 1 s lie between the first three attempts.
        QCOMPARE(ws->userName, QStringLiteral("player"));
        QVERIFY(ws->reopenDelayMs() >= 2000);
        QTest::qWait(1000);
        QVERIFY(attempts <= 4);

        // Back to the real server: the next reopening connects and the pause starts over.
        ConstantConfiguration::ws = f.server.wsBase();
        QVERIFY(f.server.waitForConnections(2, 10000));
        QCOMPARE(f.server.last().path, QStringLiteral("/wsTest/player"));
        QTRY_COMPARE(ConstantConfiguration::WebSocket.data(), ws->webSocket.data());
        QCOMPARE(ws->reopenDelayMs(), 500);
    }

    void errorOutsideCreationIsNotRepaired()
    {
        DroppingServer dropper;
        const int &attempts = dropper.attempts;
        ClientFixture f;
        QVERIFY(f.start());
        MyWs *ws = f.client->entiy()->MyWs;
        ws->Destroy();
        ConstantConfiguration::ws = dropper.wsBase();
        ws->Init(QStringLiteral("player"));
        QTRY_COMPARE(attempts, 1);
        QTest::qWait(1200);
        QCOMPARE(attempts, 1);
    }
};

QTEST_GUILESS_MAIN(TestConnection)
#include "tst_connection.moc"
