// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ClientRoot.h"
#include "core/FieldSeparator.h"
#include "core/GameConnection.h"
#include "core/SendToServer.h"
#include "home/Home.h"
#include "support/ClientFixture.h"
#include "support/Frames.h"
#include "ui/Container.h"
#include "world/WorldMapPage.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {
// Accepts and drops every connection, so each attempt to open one ends in an error.
struct DroppingServer
{
    // Port 0 lets the system pick a free port, so test programs running side by side do not
    // collide; wsBase() then reports the port picked.
    DroppingServer()
    {
        if (!server.listen(QHostAddress::LocalHost, 0))
            qFatal("cannot listen");
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            // One newConnection signal may stand for several waiting sockets, so the queue is
            // emptied each time and attempts counts every one of them.
            while (QTcpSocket *s = server.nextPendingConnection()) {
                ++attempts;
                s->abort();
                s->deleteLater();
            }
        });
    }
    // The client adds the user name to this base as one more path segment.
    QString wsBase() const
    {
        return QStringLiteral("ws://127.0.0.1:%1/wsTest").arg(server.serverPort());
    }

    QTcpServer server;
    int attempts = 0;
};
// Answers the opening handshake by hand and then sends the frames it is given as raw bytes, so
// it can send what a well-behaved WebSocket library never would.
struct RawWebSocketServer
{
    // Serves a single client: the first complete request sets peer, and later data is collected
    // but not answered.
    RawWebSocketServer()
    {
        if (!server.listen(QHostAddress::LocalHost, 0))
            qFatal("cannot listen");
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            QTcpSocket *s = server.nextPendingConnection();
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                // The request may arrive in pieces, so nothing is answered until the blank line
                // that ends the headers is in.
                request += s->readAll();
                if (!request.contains("\r\n\r\n") || peer)
                    return;
                peer = s;
                QByteArray key;
                // Header names are matched in lower case because HTTP ignores their case, but the
                // key is cut from the unchanged line, as Base64 depends on case. trimmed() also
                // removes the carriage return that splitting at the newline leaves behind.
                for (const QByteArray &line : request.split('\n')) {
                    if (line.toLower().startsWith("sec-websocket-key:"))
                        key = line.mid(line.indexOf(':') + 1).trimmed();
                }
                // WebSocket clients refuse the upgrade unless this header holds the Base64 form of
                // the SHA-1 hash of their key followed by the fixed identifier from the protocol
                // standard.
                const QByteArray accept =
                    QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11",
                                             QCryptographicHash::Sha1)
                        .toBase64();
                s->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n"
                         "Connection: Upgrade\r\nSec-WebSocket-Accept: " +
                         accept + "\r\n\r\n");
            });
        });
    }
    QString wsBase() const
    {
        return QStringLiteral("ws://127.0.0.1:%1/wsTest").arg(server.serverPort());
    }
    // One unmasked final text frame with this payload (under 126 bytes).
    void sendText(const QByteArray &payload)
    {
        // 0x81 is the final-fragment bit 0x80 plus opcode 1 for text. Below 126 the second byte is
        // the length itself with the mask bit clear, so the 26 bytes of {"code":"201","data":"ok"}
        // give 0x1A. The handshake must have been answered before, since peer is null until then.
        peer->write(QByteArray(1, char(0x81)) + char(payload.size()) + payload);
    }

    QTcpServer server;
    QByteArray request;
    // Doubles as the mark that the handshake is done, and turns null by itself when the socket is
    // deleted.
    QPointer<QTcpSocket> peer;
};

// A world map of 10,000 place cells with long names: the largest message the game sends.
QString fullWorldMap()
{
    QJsonArray cells;
    for (int i = 0; i < 10000; ++i) {
        // Only the command pads its number to five digits: cell 7 becomes ..._00007 there, while
        // its name ends in a plain 7.
        cells.append(QJsonObject{
            {QStringLiteral("status"), 1},
            {QStringLiteral("name"), QStringLiteral("扬州城东门大街%1").arg(i)},
            {QStringLiteral("cmd"),
             QStringLiteral("travel yangzhou_east_gate_%1").arg(i, 5, 10, QChar(u'0'))}});
    }
    return frames::game(QStringLiteral("new_map"), cells);
}

} // namespace

class TestConnection : public QObject
{
    Q_OBJECT

private slots:
    void firstConnectionUsesTheSeparatorAsUserName()
    {
        ClientFixture f;
        QVERIFY(f.start());
        // The last segment is the UTF-8 form of the separator ✔, percent-encoded.
        QCOMPARE(f.server.last().path, QStringLiteral("/wsTest/%E2%9C%94"));
        QCOMPARE(f.client->clientRoot()->connection()->userName, core::fieldSeparator());
        QCOMPARE(f.client->clientRoot()->connection()->openSocket(),
                 f.client->clientRoot()->connection()->webSocket.data());
    }

    void userNameIsOnePathSegment_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        // Each of the first three names holds a character that would otherwise end the segment: a
        // slash starts a new one, a question mark the query and a hash sign the fragment.
        QTest::newRow("slash") << "a/b"
                               << "/wsTest/a%2Fb";
        QTest::newRow("question mark") << "a?b"
                                       << "/wsTest/a%3Fb";
        QTest::newRow("hash") << "a#b"
                              << "/wsTest/a%23b";
        QTest::newRow("blank") << "a b"
                               << "/wsTest/a%20b";
        // A percent sign has to be encoded itself, or it would read as the start of an escape.
        QTest::newRow("percent") << "100%"
                                 << "/wsTest/100%25";
        // Dots need no escape, but they must not be resolved as a step up, which would drop
        // /wsTest from the path.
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
        GameConnection *ws = f.client->clientRoot()->connection();
        // While a connection is held, open() only changes the name, so the first one has to be
        // closed before a new path can be seen.
        ws->close();
        ws->open(name);
        QVERIFY(f.server.waitForConnections(2));
        QCOMPARE(f.server.last().path, path);
    }

    void initWhileHeldOnlyChangesTheName()
    {
        ClientFixture f;
        QVERIFY(f.start());
        GameConnection *ws = f.client->clientRoot()->connection();
        QWebSocket *held = ws->webSocket;
        ws->open(QStringLiteral("player"));
        QCOMPARE(ws->userName, QStringLiteral("player"));
        QCOMPARE(ws->webSocket.data(), held);
        // A second connection would need a moment to arrive, so the count is taken only after a
        // pause.
        QTest::qWait(100);
        QCOMPARE(f.server.connectionCount(), 1);
    }

    void heldStartOpensOnRelease_data()
    {
        QTest::addColumn<bool>("loginFirst");
        QTest::addColumn<QString>("path");
        QTest::newRow("released") << false << "/wsTest/%E2%9C%94";
        QTest::newRow("login before the release") << true << "/wsTest/player";
    }
    void heldStartOpensOnRelease()
    {
        // The window holds the first connection until its first frame; nothing else changes.
        QFETCH(bool, loginFirst);
        QFETCH(QString, path);
        ClientFixture f;
        // The client is built by hand instead of through f.start(), because holdStart() has to
        // come before start().
        f.client = std::make_unique<Client>(f.seams());
        GameConnection *ws = f.client->root()->component<GameConnection>();
        ws->holdStart();
        f.client->start();
        QTest::qWait(100);
        QVERIFY(ws->webSocket.isNull());
        QCOMPARE(f.server.connectionCount(), 0);

        // During the hold, open() only leaves its name behind: the single connection made on
        // release goes to /wsTest/player, and none is made for the separator.
        if (loginFirst)
            ws->open(QStringLiteral("player"));
        ws->releaseStart();
        // A second release must not open a second connection, which the count below confirms.
        ws->releaseStart();
        QVERIFY(f.server.waitForConnections(1));
        QTest::qWait(100);
        QCOMPARE(f.server.connectionCount(), 1);
        QCOMPARE(f.server.last().path, path);
        QCOMPARE(ws->userName, loginFirst ? QStringLiteral("player") : core::fieldSeparator());
    }

    void destroyClosesOnceAndSendingThenDrops()
    {
        ClientFixture f;
        QVERIFY(f.start());
        GameConnection *ws = f.client->clientRoot()->connection();
        // The close is watched from the server's side, since the client forgets its socket as soon
        // as close() returns.
        QPointer<QWebSocket> serverSide = f.server.peer(0).socket;
        QSignalSpy closed(serverSide.data(), &QWebSocket::disconnected);
        ws->close();
        ws->close();
        QVERIFY(ws->webSocket.isNull());
        QVERIFY(closed.wait());
        // With no socket held the command is dropped, not kept for the next connection: peer 1
        // later receives a single "look", the one sent after reopening.
        sendToServer(f.client->root(), QStringLiteral("look"));
        QTest::qWait(100);
        QCOMPARE(closed.size(), 1);
        QVERIFY(f.sent().isEmpty());

        // Nothing held: Destroy does nothing; a new Init opens again and sending resumes.
        ws->close();
        ws->open(QStringLiteral("player"));
        QVERIFY(f.server.waitForConnections(2));
        // The server can count a connection before the client's end is open, so sending waits for
        // openSocket() as well.
        QTRY_VERIFY(f.client->clientRoot()->connection()->openSocket());
        sendToServer(f.client->root(), QStringLiteral("look"));
        QVERIFY(f.server.waitForFrames(1, 1));
        QCOMPARE(f.server.peer(1).frames, QStringList{"look"});
    }

    void sendingBeforeAnyConnectionIsDropped()
    {
        ClientFixture f;
        f.client = std::make_unique<Client>(f.seams());
        // Not started, nothing open yet: dropped, nothing queued.
        QVERIFY(!sendToServer(f.client->root(), QStringLiteral("look")));
        f.client->start();
        QVERIFY(f.server.waitForConnections(1));
        QTRY_VERIFY(f.client->clientRoot()->connection()->openSocket());
        sendToServer(f.client->root(), QStringLiteral("score"));
        QVERIFY(f.server.waitForFrames(0, 1));
        // Gives a wrongly queued "look" time to turn up before the list is compared.
        QTest::qWait(50);
        QCOMPARE(f.sent(), QStringList{"score"});
    }

    void framesGoOutExactlyAsBuilt()
    {
        ClientFixture f;
        QVERIFY(f.start());
        // An empty frame, outer blanks, a line break and the separator itself must all arrive as
        // one frame each, neither trimmed nor split.
        const QStringList frames{"", " look ", "chat 你好\n", "a✔b✔c"};
        for (const QString &frame : frames)
            sendToServer(f.client->root(), frame);
        QVERIFY(f.server.waitForFrames(0, int(frames.size())));
        QCOMPARE(f.sent(), frames);
    }

    void dropInGameIsRepairedWithGrowingPauses()
    {
        DroppingServer dropper;
        const int &attempts = dropper.attempts;
        ClientFixture f;
        QVERIFY(f.start());
        f.enterHome();
        GameConnection *ws = f.client->clientRoot()->connection();
        // The pauses as planned, without their random spread (tst_phone covers that).
        ws->setJitter([] { return 0.0; });
        QSignalSpy lost(ws, &GameConnection::connectionLostChanged);
        // The address is changed before the connection is cut, so that every retry meets the
        // dropping server and is counted.
        f.deployment.ws = dropper.wsBase();
        f.server.abortAll();
        QTRY_VERIFY(ws->connectionLost());
        // Zero or more means that a retry is planned; -1 means that none is.
        QVERIFY(ws->secondsToRetry() >= 0);

        // Pauses of 0.5 s, 1 s and 2 s lie between the first attempts; the next one waits 4 s.
        QElapsedTimer clock;
        clock.start();
        // Retries come about 0.5 s, 1.5 s and 3.5 s after the loss. The clock starts slightly
        // later than that, when the loss is noticed, so 3 s is the lower bound asked for.
        QTRY_VERIFY_WITH_TIMEOUT(attempts >= 3, 6000);
        QVERIFY2(clock.elapsed() >= 3000, qPrintable(QString::number(clock.elapsed())));
        // retryDelayMs() gives the pause after the one now running. It starts at 500 and doubles
        // whenever a pause is planned: 1000 after the loss, then 2000, 4000 and 8000 after the
        // three failed attempts, while the 4 s pause runs.
        QCOMPARE(ws->retryDelayMs(), 8000);
        // One second lies well inside the 4 s pause, so the count must not move.
        QTest::qWait(1000);
        QCOMPARE(attempts, 3);
        QVERIFY(ws->connectionLost());
        // The failed attempts in between do not announce the loss again.
        QCOMPARE(lost.size(), 1);

        // The server is back: trying at once reconnects under the same name.
        f.deployment.ws = f.server.wsBase();
        ws->reconnectNow();
        QVERIFY(f.server.waitForConnections(2, 2000));
        QTRY_VERIFY(!ws->connectionLost());
        QCOMPARE(f.server.last().path, QStringLiteral("/wsTest/%E2%9C%94"));
        QCOMPARE(f.client->clientRoot()->connection()->openSocket(), ws->webSocket.data());
        QCOMPARE(ws->secondsToRetry(), -1);
        // Once the server has spoken on the new connection the pauses start over.
        f.server.send(1, QStringLiteral(R"({"code":"201","data":"x"})"));
        QTRY_COMPARE(ws->retryDelayMs(), GameConnection::FirstRetryDelayMs);
    }

    void closeOnPurposeIsReopenedOnlyOnRequest_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("normal") << int(QWebSocketProtocol::CloseCodeNormal);
        QTest::newRow("policy violated") << int(QWebSocketProtocol::CloseCodePolicyViolated);
    }
    void closeOnPurposeIsReopenedOnlyOnRequest()
    {
        QFETCH(int, code);
        ClientFixture f;
        QVERIFY(f.start());
        f.enterHome();
        GameConnection *ws = f.client->clientRoot()->connection();
        // For example: the account has logged in on another device.
        f.server.peer(0).socket->close(QWebSocketProtocol::CloseCode(code));
        QTRY_VERIFY(ws->connectionLost());
        QCOMPARE(ws->secondsToRetry(), -1);
        // Longer than the first pause of 500 ms, so an automatic retry would show up as a second
        // connection.
        QTest::qWait(1200);
        QCOMPARE(f.server.connectionCount(), 1);
        ws->reconnectNow();
        QVERIFY(f.server.waitForConnections(2));
        QTRY_VERIFY(!ws->connectionLost());
    }

    void pausesStopGrowingAtThirtySeconds()
    {
        ClientFixture f;
        QVERIFY(f.start());
        f.enterHome();
        GameConnection *ws = f.client->clientRoot()->connection();
        // Listening stops before the connections are cut, or the first retry could succeed.
        f.server.stopListening();
        f.server.abortAll();
        QTRY_VERIFY(ws->connectionLost());
        // Each attempt now fails at once; trying at once does not shorten the pauses.
        for (int i = 0; i < 8; ++i) {
            // From 1000 after the loss, the rounds give 2000, 4000, 8000 and 16000; the next
            // doubling exceeds the limit and qMin holds it there for the remaining rounds.
            const int before = ws->retryDelayMs();
            ws->reconnectNow();
            QVERIFY(ws->reconnecting());
            QTRY_VERIFY(!ws->reconnecting());
            QCOMPARE(ws->retryDelayMs(), qMin(before * 2, GameConnection::LastRetryDelayMs));
        }
        QCOMPARE(ws->retryDelayMs(), GameConnection::LastRetryDelayMs);
        // The random spread stays switched on in this test, so the running pause is only given a
        // lower bound.
        QVERIFY(ws->secondsToRetry() > 15);
    }

    void errorAtTheLoginScreenIsNotRepaired()
    {
        DroppingServer dropper;
        const int &attempts = dropper.attempts;
        ClientFixture f;
        QVERIFY(f.start());
        GameConnection *ws = f.client->clientRoot()->connection();
        // The player has not entered the game here, and this is what sets the case apart from
        // dropInGameIsRepairedWithGrowingPauses(). Closing first makes open() start a real
        // attempt.
        ws->close();
        f.deployment.ws = dropper.wsBase();
        ws->open(QStringLiteral("player"));
        QTRY_COMPARE(attempts, 1);
        // Outlasts the first retry pause, so a repair would raise the count to 2.
        QTest::qWait(1200);
        QCOMPARE(attempts, 1);
        QVERIFY(!ws->connectionLost());
    }

    void unansweredUpgradeIsGivenUp()
    {
        ClientFixture f;
        QVERIFY(f.start());
        f.enterHome();
        GameConnection *ws = f.client->clientRoot()->connection();
        ws->setOpenTimeout(300);
        // Accepting is paused before the cut, so that the very first retry already finds nobody to
        // answer it.
        f.server.pauseAccepting();
        f.server.abortAll();
        QTRY_VERIFY(ws->connectionLost());
        // The first attempt hangs in its handshake until the time-out gives it up.
        QTRY_VERIFY(ws->reconnecting());
        QTRY_VERIFY_WITH_TIMEOUT(!ws->reconnecting(), 2000);
        QVERIFY(ws->connectionLost());
        // A time-out counts as a failed attempt like any other: 500 became 1000 at the loss and
        // 2000 now.
        QCOMPARE(ws->retryDelayMs(), 2000);
        f.server.resumeAccepting();
        ws->reconnectNow();
        QTRY_VERIFY(!ws->connectionLost());
    }

    void largestMapFitsUnderTheMessageLimit()
    {
        const QString frame = fullWorldMap();
        // The limit is in bytes, and each Chinese character takes three of them in UTF-8, so the
        // length of the string would be too low.
        const qsizetype bytes = frame.toUtf8().size();
        qInfo("10,000-cell world map: %lld bytes", qlonglong(bytes));
        // Leaves room for a message three times as large as this map.
        QVERIFY(quint64(bytes) * 3 < GameConnection::MaxIncomingMessageBytes);
        ClientFixture f;
        QVERIFY(f.start());
        f.enterHome();
        f.server.send(0, frame);
        ui::Container *cells =
            f.client->home()->worldMapPage->component<world::WorldMapPage>()->cells;
        // Counting the cells shows that the whole message was taken in and built, not merely
        // received.
        QTRY_COMPARE_WITH_TIMEOUT(cells->childCount(), 10000, 10000);
        QVERIFY(!f.client->clientRoot()->connection()->connectionLost());
    }

    void oversizedMessageIsRefusedAndTheConnectionReopened()
    {
        ClientFixture f;
        QVERIFY(f.start());
        f.enterHome();
        QPointer<QWebSocket> serverSide = f.server.peer(0).socket;
        QSignalSpy closed(serverSide.data(), &QWebSocket::disconnected);
        // The letter a is one byte in UTF-8, so this is exactly one byte over the limit.
        f.server.send(0, QString(qsizetype(GameConnection::MaxIncomingMessageBytes) + 1, u'a'));
        QVERIFY(closed.wait(10000));
        // The code seen by the server shows that the client refused the message for its size and
        // did not just lose the connection.
        QCOMPARE(serverSide->closeCode(), QWebSocketProtocol::CloseCodeTooMuchData);
        // The game goes on over a new connection.
        QVERIFY(f.server.waitForConnections(2));
        QTRY_VERIFY(!f.client->clientRoot()->connection()->connectionLost());
        // A notice from this message shows that the new connection delivers, and that it is the
        // only one launched.
        f.server.send(1, QStringLiteral(R"({"code":"201","data":"next"})"));
        QTRY_COMPARE(f.client->notifier()->launched().size(), 1);
    }

    void invalidUtf8FailsTheConnectionVisibly()
    {
        RawWebSocketServer raw;
        ClientFixture f;
        f.useServer(QStringLiteral("http://127.0.0.1:1"), raw.wsBase());
        QVERIFY(f.startClient());
        f.enterHome();
        GameConnection *ws = f.client->clientRoot()->connection();
        // A valid message first shows that the hand-made server works, so the loss that follows
        // comes from the bad bytes.
        raw.sendText(QByteArray(R"({"code":"201","data":"ok"})"));
        QTRY_COMPARE(f.client->notifier()->launched().size(), 1);
        // 0xC3 opens a two-byte character and must be followed by a byte from 0x80 to 0xBF; 0x28
        // is a plain bracket, which makes the text invalid.
        raw.sendText(QByteArray("{\"code\":\"201\",\"data\":\"\xc3\x28\"}"));
        QTRY_VERIFY(ws->connectionLost());
        // Still one notice: the broken message was not passed on in part or with replaced
        // characters.
        QCOMPARE(f.client->notifier()->launched().size(), 1);
    }

    void commandWhileDisconnectedIsReported()
    {
        ClientFixture f;
        QVERIFY(f.start());
        f.enterHome();
        QVERIFY(f.sync());
        // With nobody listening, no retry can succeed while the two commands are tried.
        f.server.stopListening();
        f.server.abortAll();
        QTRY_VERIFY(f.client->clientRoot()->connection()->connectionLost());
        // The false result tells the caller that nothing was sent.
        QVERIFY(!sendToServer(f.client->root(), QStringLiteral("east")));
        QVERIFY(!sendToServer(f.client->root(), QStringLiteral("look")));
        // Quick taps give one notice, not a stack of them.
        const QList<ui::Notification> shown = f.client->notifier()->launched();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().title, QStringLiteral("通知"));
        QVERIFY(shown.first().text.contains(QStringLiteral("未发送")));
    }
};

// Sockets and timers need an event loop but no screen, so a core application is enough.
QTEST_GUILESS_MAIN(TestConnection)
#include "tst_connection.moc"
