// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "account/CharacterCreation.h"
#include "account/Login.h"
#include "core/ClientRoot.h"
#include "core/FieldSeparator.h"
#include "core/GameConnection.h"
#include "support/ClientFixture.h"
#include "support/FormParser.h"
#include "support/Frames.h"
#include "support/MainWindowFixture.h"
#include "support/QmlWarnings.h"
#include "support/TestHttpServer.h"
#include "support/WindowRig.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/PopupLayer.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(JianghuPlugin)

using testsupport::FormParser;

namespace {

const QString loginPath = QStringLiteral("/tavo/login/login");
const QString loginFrame = QStringLiteral("hero✔secret");

// A WebSocket base on which nothing listens: every attempt is refused at once.
QString refusedWsBase()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return QStringLiteral("ws://127.0.0.1:%1/wsTest").arg(probe.serverPort());
}

// A player who has logged in as hero: the login server beside the game server, the login frame
// answered with code.
struct SessionRig
{
    TestHttpServer http;
    ClientFixture f;

    SessionRig()
    {
        f.deployment.ip = http.base();
        http.setAnswer(loginPath, R"({"code":"200"})");
    }
    GameConnection *ws() const { return f.client->clientRoot()->connection(); }
    // Logs in and has the server answer the login frame with code ("202" or "203").
    bool logIn(const QString &code)
    {
        if (!f.start())
            return false;
        auto *login = f.client->clientRoot()->loginInterface()->component<account::Login>();
        login->userNameField->setText(QStringLiteral("hero"));
        login->passwordField->setText(QStringLiteral("secret"));
        login->loginButton->tap();
        if (!f.server.waitForFrames(1, 1) || f.server.peer(1).frames != QStringList{loginFrame})
            return false;
        f.server.send(1, QStringLiteral(R"({"code":"%1"})").arg(code));
        return QTest::qWaitFor([this] { return !f.client->clientRoot()->loginInterface(); });
    }
    // The game server goes away without a closing handshake.
    void dropConnection() { f.server.abortAll(); }
};

} // namespace

class TestReconnect : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MainWindowFixture::prepare(); }

    void lostConnectionLogsInAgain_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("while playing") << "203";
        QTest::newRow("while creating a character") << "202";
    }
    void lostConnectionLogsInAgain()
    {
        QFETCH(QString, answer);
        SessionRig rig;
        // Even without a secure store: the password of this session is kept in memory.
        rig.f.credentials.setAvailable(false);
        QVERIFY(rig.logIn(answer));
        rig.dropConnection();
        QTRY_VERIFY(rig.ws()->connectionLost());

        // The HTTP login again, a new connection under the user name, the login frame on it.
        QVERIFY(rig.http.waitForRequests(2));
        const FormParser::Fields expected{{QStringLiteral("userName"), QStringLiteral("hero")},
                                          {QStringLiteral("passWord"), QStringLiteral("secret")}};
        QCOMPARE(FormParser::parse(rig.http.requests().last().body), expected);
        QVERIFY(rig.f.server.waitForFrames(2, 1));
        QCOMPARE(rig.f.server.peer(2).path, QStringLiteral("/wsTest/hero"));
        QCOMPARE(rig.f.server.peer(2).frames, QStringList{loginFrame});
        QVERIFY(!rig.ws()->connectionLost());
        QCOMPARE(rig.f.server.connectionCount(), 3);
    }

    void creationGoesOnAfterTheReconnect()
    {
        SessionRig rig;
        QVERIFY(rig.logIn(QStringLiteral("202")));
        rig.dropConnection();
        QVERIFY(rig.f.server.waitForFrames(2, 1));
        rig.f.server.send(2, QStringLiteral(R"({"code":"202"})"));
        auto *create = rig.f.client->clientRoot()
                           ->creationInterface()
                           ->component<account::CharacterCreation>();
        create->playerName->setText(QStringLiteral("令狐冲"));
        create->createButton->tap();
        QVERIFY(rig.f.server.waitForFrames(2, 2));
        QVERIFY(rig.f.server.peer(2).frames.last().startsWith(QStringLiteral("令狐冲✔1✔")));
        QVERIFY(rig.f.client->notifier()->launched().isEmpty());
    }

    void failedLoginStepIsRetriedWithAPause()
    {
        SessionRig rig;
        QVERIFY(rig.logIn(QStringLiteral("203")));
        rig.http.setAnswer(loginPath, "<html>502 Bad Gateway</html>", 502);
        rig.dropConnection();
        QVERIFY(rig.http.waitForRequests(3, 5000));
        QVERIFY(rig.ws()->connectionLost());
        QCOMPARE(rig.f.server.connectionCount(), 2);
        QVERIFY(rig.ws()->retryDelayMs() >= 2000);
        // Attempts are the banner's business: no toast for each of them.
        QVERIFY(rig.f.client->notifier()->launched().isEmpty());

        rig.http.setAnswer(loginPath, R"({"code":"200"})");
        rig.ws()->reconnectNow();
        QVERIFY(rig.f.server.waitForFrames(2, 1));
        QTRY_VERIFY(!rig.ws()->connectionLost());
    }

    // Fifteen seconds of pauses with the game server away, then it is back: the attempt that
    // comes next finds it, and no pause on the way is longer than the ceiling.
    void serverBackAfterAnOutageIsFoundAtTheNextAttempt()
    {
        SessionRig rig;
        QVERIFY(rig.logIn(QStringLiteral("203")));
        GameConnection *ws = rig.ws();
        ws->setJitter([] { return GameConnection::MaxJitter; });
        rig.f.deployment.ws = refusedWsBase();
        const int connections = rig.f.server.connectionCount();
        rig.dropConnection();

        int waited = 0;
        int attempts = 0;
        while (waited < 15000) {
            // Each failed attempt plans the next; firing it early takes the timer's own path.
            QTRY_VERIFY(ws->connectionLost() && !ws->reconnecting() && ws->secondsToRetry() >= 0);
            QVERIFY2(ws->plannedPauseMs() <= GameConnection::LastRetryDelayMs,
                     qPrintable(QString::number(ws->plannedPauseMs())));
            QVERIFY(ws->secondsToRetry() <= GameConnection::LastRetryDelayMs / 1000);
            waited += ws->plannedPauseMs();
            ws->attemptNowIfPlanned();
            ++attempts;
        }
        QVERIFY(attempts > 3);
        QCOMPARE(rig.f.server.connectionCount(), connections);

        QTRY_VERIFY(!ws->reconnecting() && ws->secondsToRetry() >= 0);
        QVERIFY(ws->plannedPauseMs() <= GameConnection::LastRetryDelayMs);
        rig.f.deployment.ws = rig.f.server.wsBase();
        ws->attemptNowIfPlanned();
        QVERIFY(rig.f.server.waitForFrames(connections, 1));
        QCOMPARE(rig.f.server.peer(connections).frames, QStringList{loginFrame});
        QTRY_VERIFY(!ws->connectionLost());
        QCOMPARE(rig.f.server.connectionCount(), connections + 1);
        QCOMPARE(ws->secondsToRetry(), -1);
    }

    void refusedLoginStopsTheAttempts()
    {
        SessionRig rig;
        QVERIFY(rig.logIn(QStringLiteral("203")));
        rig.http.setAnswer(loginPath, R"({"code":"400","message":"密码已修改"})");
        rig.dropConnection();
        QVERIFY(rig.http.waitForRequests(2));
        QTRY_COMPARE(rig.f.client->notifier()->launched().size(), 1);
        const ui::Notification expected{QStringLiteral("通知："), QStringLiteral("密码已修改")};
        QCOMPARE(rig.f.client->notifier()->launched().first(), expected);
        QCOMPARE(rig.ws()->secondsToRetry(), -1);
        QTest::qWait(1200);
        QCOMPARE(rig.http.requests().size(), 2);
        QVERIFY(rig.ws()->connectionLost());

        // The player can still try again.
        rig.http.setAnswer(loginPath, R"({"code":"200"})");
        rig.ws()->reconnectNow();
        QVERIFY(rig.f.server.waitForFrames(2, 1));
        QTRY_VERIFY(!rig.ws()->connectionLost());
    }

    void bannerShowsWhileTheConnectionIsDown()
    {
        WindowRig rig({.skipIgnored = false, .clickAfterFrame = true, .size = {}});
        QVERIFY(rig.start());
        ClientFixture &f = rig.f;
        MainWindowFixture &view = rig.view;
        rig.closePopups();
        f.enterHome();
        f.feed(frames::game(QStringLiteral("new_navigation"),
                            frames::json("[{'cmds':'skills','text':'技能'}]")));
        QTRY_VERIFY(view.named(QStringLiteral("技能")));
        QVERIFY(view.itemsNamed(QStringLiteral("重新连接")).isEmpty());

        f.deployment.ws = refusedWsBase();
        f.server.abortAll();
        QTRY_VERIFY(view.named(QStringLiteral("与服务器的连接已断开")));
        QTRY_VERIFY(view.named(QStringLiteral("重新连接")));
        QTRY_VERIFY(f.client->clientRoot()->connection()->secondsToRetry() >= 0);
        // The banner takes its own room above the page: the top bar moves below it and its
        // controls stay reachable. The window lays the page out again at the next polish.
        QQuickItem *settings = view.named(QStringLiteral("设置"));
        QQuickItem *banner = view.named(QStringLiteral("与服务器的连接已断开"));
        QVERIFY(settings && banner);
        QTRY_VERIFY(settings->mapToScene({0, 0}).y() >=
                    banner->mapToScene({0, banner->height()}).y());

        // A tap that cannot be sent says so.
        view.clickNamed(QStringLiteral("技能"));
        QTRY_COMPARE(f.client->notifier()->launched().size(), 1);
        QVERIFY(f.client->notifier()->launched().first().text.contains(QStringLiteral("未发送")));
        view.grab(QStringLiteral("/tmp/reconnect-banner.png"));

        // The server is back; the player does not wait for the next attempt.
        f.deployment.ws = f.server.wsBase();
        view.clickNamed(QStringLiteral("重新连接"));
        QVERIFY(f.server.waitForConnections(2));
        QTRY_VERIFY(view.itemsNamed(QStringLiteral("重新连接")).isEmpty());
        QVERIFY(view.itemsNamed(QStringLiteral("与服务器的连接已断开")).isEmpty());
        QVERIFY_NO_QML_WARNINGS();
    }

    // The battle page covers the whole home interface; the strip still shows, above it.
    void bannerShowsOverTheBattlePage()
    {
        WindowRig rig({.skipIgnored = false, .clickAfterFrame = true, .size = {}});
        QVERIFY(rig.start());
        ClientFixture &f = rig.f;
        MainWindowFixture &view = rig.view;
        rig.closePopups();
        f.preferences->setInt(QStringLiteral("fight_plane"), 1);
        f.enterHome();
        f.feed(frames::game(QStringLiteral("enterMap")));
        f.feed(frames::game(QStringLiteral("fight_start")));
        QTRY_COMPARE(f.popupKinds(), QStringList{QStringLiteral("battle")});
        QQuickItem *enemies = nullptr;
        QTRY_VERIFY((enemies = view.named(QStringLiteral("敌方"))));
        QVERIFY(view.itemsNamed(QStringLiteral("与服务器的连接已断开")).isEmpty());

        f.deployment.ws = refusedWsBase();
        f.server.abortAll();
        QQuickItem *banner = nullptr;
        QTRY_VERIFY((banner = view.named(QStringLiteral("与服务器的连接已断开"))));
        QVERIFY(view.named(QStringLiteral("重新连接")));
        QCOMPARE(f.popupKinds(), QStringList{QStringLiteral("battle")});
        // Above the page, which moves down to make room: nothing of it lies under the strip.
        QTRY_VERIFY(enemies->mapToScene({0, 0}).y() >=
                    banner->mapToScene({0, banner->height()}).y());
        view.grab(QStringLiteral("/tmp/reconnect-battle-banner.png"));
        QVERIFY_NO_QML_WARNINGS();
    }
};

QTEST_MAIN(TestReconnect)
#include "tst_reconnect.moc"
