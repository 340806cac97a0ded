// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "account/Login.h"
#include "app/Screens.h"
#include "core/ClientRoot.h"
#include "core/GameConnection.h"
#include "core/HttpClient.h"
#include "core/InfoMessage.h"
#include "core/ServerList.h"
#include "support/ClientFixture.h"
#include "support/MainWindowFixture.h"
#include "support/QmlWarnings.h"
#include "support/TestGameServer.h"
#include "support/TestHttpServer.h"
#include "support/WindowRig.h"
#include "ui/InputField.h"
#include "ui/Notifier.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Runs the login screen with taps and typed text and reads the outcome at the receiving end: which
// HTTP server got a request, which game server got a connection or a frame, and which password was
// stored. Before each test init() builds a new second server pair and a new window, and cleanup()
// takes the window down and checks for QML warnings. The first HTTP server belongs to the test
// object and lives for the whole run. The tests reach the client through m_rig and compose their
// steps from controls(), tap(), type() and addServer(), each of which builds on the one before.
Q_IMPORT_QML_PLUGIN(JianghuPlugin)

namespace {

const QString loginPath = QStringLiteral("/tavo/login/login");
const QString listPath = QStringLiteral("/tavo/tavoAi/list");
// The dialog is found by this text, so it has to change together with the wording shown in the
// window.
const QString question = QStringLiteral("该服务器未加密，密码将以明文发送。仍要连接？");

} // namespace

// Choosing the game server on the login screen, in the real window: the built-in server and a
// second one the player adds, each a pair of real servers on 127.0.0.1 (HTTP and WebSocket).
class TestServerChoice : public QObject
{
    Q_OBJECT

    TestHttpServer m_httpA;
    std::unique_ptr<TestHttpServer> m_httpB;
    std::unique_ptr<TestGameServer> m_wsB;
    // Declared last so that it is destroyed first, before the servers its client is connected to.
    // It is null outside init() to cleanup(), and the accessors below dereference it unchecked.
    std::unique_ptr<WindowRig> m_rig;

    ClientFixture &f() { return m_rig->f; }
    MainWindowFixture &view() { return m_rig->view; }
    core::ServerList *servers() { return f().client->clientRoot()->servers(); }
    account::Login *login() { return f().client->screens()->login(); }

    // A name can belong to a plain label as well as to a control. Filtering by Qt Quick class name
    // leaves what can be tapped or typed into, which is what lets tap() insist on a single match.
    QList<QQuickItem *> controls(const QString &name)
    {
        QList<QQuickItem *> items = view().itemsNamed(name);
        items.removeIf([](QQuickItem *item) {
            return !item->inherits("QQuickAbstractButton") && !item->inherits("QQuickTextInput");
        });
        return items;
    }
    bool tap(const QString &name)
    {
        // Returns as soon as exactly one control matches. None, or two with the same name, runs
        // into the 3 second limit and fails instead of clicking an arbitrary one.
        if (!QTest::qWaitFor([&] { return controls(name).size() == 1; }, 3000)) {
            qWarning() << "expected one control" << name << "found" << controls(name).size();
            return false;
        }
        MainWindowFixture::settle(view().window());
        view().click(controls(name).first());
        return true;
    }
    bool type(const QString &field, const QString &text)
    {
        if (!tap(field))
            return false;
        QQuickItem *item = controls(field).first();
        // The text is set as a property, replacing what was there, and no key events are sent. The
        // focus result therefore tells whether the tap really reached the field.
        item->setProperty("text", text);
        return item->hasActiveFocus();
    }
    // Opens the list and the add dialog, fills it and saves.
    bool addServer(const QString &name, const QString &address, const QString &webSocket = {})
    {
        // The button carries the name of the chosen server, so its label is built at run time:
        // once 二区 is chosen it reads 服务器：二区. The chain stops at the first step that fails.
        if (!tap(QStringLiteral("服务器：") + servers()->chosenName()) ||
            !tap(QStringLiteral("添加服务器")) || !type(QStringLiteral("名称"), name) ||
            !type(QStringLiteral("地址"), address))
            return false;
        // The WebSocket field is reached through 高级, so that section is opened just when an
        // address was given.
        if (!webSocket.isEmpty() &&
            (!tap(QStringLiteral("高级")) || !type(QStringLiteral("WebSocket 地址"), webSocket)))
            return false;
        // True means that 保存 was tapped, not that the server was accepted; the bad address test
        // relies on this.
        return tap(QStringLiteral("保存"));
    }
    QList<ui::Notification> notifications() { return f().client->notifier()->launched(); }

private slots:
    void initTestCase() { MainWindowFixture::prepare(); }

    void init()
    {
        m_httpB = std::make_unique<TestHttpServer>();
        m_wsB = std::make_unique<TestGameServer>();
        MainWindowFixture::Options options;
        options.clickAfterFrame = true;
        m_rig = std::make_unique<WindowRig>(options);
        // Set before start(), so that the client already has this address when it comes up.
        f().deployment.ip = m_httpA.base();
        QVERIFY(m_rig->start());
        m_rig->closePopups();
    }

    void cleanup()
    {
        // The window goes before the check, so warnings raised while it is torn down count too.
        m_rig.reset();
        QVERIFY_NO_QML_WARNINGS();
    }

    void secondServerAddedInTheWindowTakesLoginConnectionAndScriptStore()
    {
        m_httpB->setAnswer(loginPath, R"({"code":"200"})");
        m_httpB->setAnswer(listPath, R"({"code":"200","result":[]})");
        QVERIFY(addServer(QStringLiteral("二区"), m_httpB->base(), m_wsB->wsBase()));
        QCOMPARE(servers()->rowCount(), 2);
        // Saved, the list shows it; choosing it closes the list.
        QVERIFY(tap(QStringLiteral("二区")));
        QTRY_VERIFY(view().named(QStringLiteral("服务器：二区")));
        QVERIFY(controls(QStringLiteral("添加服务器")).isEmpty());

        // The first connection moves to the second server.
        QVERIFY(m_wsB->waitForConnections(1));
        // %E2%9C%94 is ✔ in percent-encoded UTF-8. It stands where the user name stands after the
        // login.
        QCOMPARE(m_wsB->last().path, QStringLiteral("/wsTest/%E2%9C%94"));

        login()->userNameField->setText(QStringLiteral("hero"));
        login()->passwordField->setText(QStringLiteral("secret"));
        QVERIFY(tap(QStringLiteral("登录")));
        QVERIFY(m_httpB->waitForRequests(1));
        QCOMPARE(m_httpB->requests().first().url.path(), loginPath);
        // The login opens a connection of its own. Peers count from 0, so peer 0 is the one made
        // on choosing the server and peer 1 carries the login frame.
        QVERIFY(m_wsB->waitForConnections(2));
        QCOMPARE(m_wsB->last().path, QStringLiteral("/wsTest/hero"));
        QVERIFY(m_wsB->waitForFrames(1, 1));
        QCOMPARE(m_wsB->peer(1).frames, QStringList{QStringLiteral("hero✔secret")});
        QCOMPARE(f().storedPassword(QStringLiteral("hero")), QStringLiteral("secret"));

        m_wsB->send(1, QStringLiteral(R"({"code":"203"})"));
        QTRY_VERIFY(f().client->clientRoot()->homeInterface()->shown());
        f().client->clientRoot()->infoMessage()->openScriptStore();
        QVERIFY(m_httpB->waitForRequests(2));
        QCOMPARE(m_httpB->requests().at(1).url.path(), listPath);

        // Nothing went to the built-in pair after the switch.
        QVERIFY(m_httpA.requests().isEmpty());
        QCOMPARE(f().server.connectionCount(), 1);
        // Either outcome counts as closed: the socket object is gone, or it exists but is no
        // longer connected.
        QTRY_VERIFY(!f().server.peer(0).socket ||
                    f().server.peer(0).socket->state() != QAbstractSocket::ConnectedState);
    }

    void badAddressIsRefusedInTheDialog_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("message");
        QTest::newRow("scheme") << "game.example.com"
                                << "地址须以 https:// 或 http:// 开头。";
        // 70000 is a well-formed number but above 65535, so the range is what gets tested.
        QTest::newRow("port") << "https://game.example.com:70000"
                              << "端口须是 1 到 65535 之间的数字。";
        QTest::newRow("user info") << "https://me@game.example.com"
                                   << "地址中不能含有用户名或密码。";
        QTest::newRow("query") << "https://game.example.com?x=1"
                               << "地址中不能含有“?”或“#”之后的部分。";
    }
    void badAddressIsRefusedInTheDialog()
    {
        QFETCH(QString, address);
        QFETCH(QString, message);
        QVERIFY(addServer(QStringLiteral("二区"), address));
        QTRY_VERIFY(view().named(message));
        // The dialog stays, with what was typed, and nothing was added.
        QVERIFY(controls(QStringLiteral("名称")).size() == 1);
        QCOMPARE(controls(QStringLiteral("地址")).first()->property("text").toString(), address);
        QCOMPARE(servers()->rowCount(), 1);
        // Mended, it saves.
        QVERIFY(type(QStringLiteral("地址"), m_httpB->base()));
        QVERIFY(tap(QStringLiteral("保存")));
        // Two rows are the built-in server and the mended one; the refused attempt left none
        // behind.
        QTRY_COMPARE(servers()->rowCount(), 2);
        QTRY_VERIFY(!view().named(message));
    }

    void unencryptedServerAsksAndSendsNothingWhenDeclined()
    {
        QSignalSpy requests(&f().http, &core::HttpClient::requestSent);
        GameConnection *ws = f().client->clientRoot()->connection();
        QVERIFY(
            addServer(QStringLiteral("外网"), QStringLiteral("http://game.example.invalid:8080")));
        QVERIFY(tap(QStringLiteral("外网")));
        QTRY_VERIFY(view().named(QStringLiteral("服务器：外网")));
        // Not even the first connection went out.
        QVERIFY(!ws->webSocket);

        login()->userNameField->setText(QStringLiteral("hero"));
        login()->passwordField->setText(QStringLiteral("secret"));
        QVERIFY(tap(QStringLiteral("登录")));
        QTRY_VERIFY(!view().itemsNamed(question).isEmpty());
        QVERIFY(login()->askingPlainText());
        QVERIFY(tap(QStringLiteral("取消")));
        QTRY_VERIFY(view().itemsNamed(question).isEmpty());
        // Something that must not happen cannot be waited for, so a late request gets 300 ms to
        // show up before the count is checked.
        QTest::qWait(300);
        QCOMPARE(requests.size(), 0);
        QVERIFY(!ws->webSocket);
        QVERIFY(!login()->busy());
        QVERIFY(f().credentials.values().isEmpty());
        // The one connection is from start-up, before the other server was chosen.
        QCOMPARE(f().server.connectionCount(), 1);

        // Asked until it is accepted; then the login goes out, and the question never again.
        QVERIFY(tap(QStringLiteral("登录")));
        QTRY_VERIFY(!view().itemsNamed(question).isEmpty());
        QVERIFY(tap(QStringLiteral("继续")));
        QTRY_COMPARE(requests.size(), 1);
        QCOMPARE(requests.first().first().toUrl().host(), QStringLiteral("game.example.invalid"));
        // The host cannot be reached, so this login has to fail before the button can be used
        // again; the long limit allows for a slow name lookup.
        QTRY_VERIFY_WITH_TIMEOUT(!login()->busy(), 20000);
        QVERIFY(tap(QStringLiteral("登录")));
        QTRY_COMPARE(requests.size(), 2);
        // Checked after the second request has gone out, which proves that the login did not stop
        // at the question.
        QVERIFY(!login()->askingPlainText());
    }

    void credentialsBelongToTheirServer()
    {
        m_httpA.setAnswer(loginPath, R"({"code":"200"})");
        m_httpB->setAnswer(loginPath, R"({"code":"200"})");
        login()->userNameField->setText(QStringLiteral("hero"));
        login()->passwordField->setText(QStringLiteral("a-secret"));
        QVERIFY(tap(QStringLiteral("登录")));
        // The 200 from the HTTP login is enough for the password to be stored; the game server
        // answers no frame in this test.
        QTRY_COMPARE(f().storedPassword(QStringLiteral("hero")), QStringLiteral("a-secret"));

        QVERIFY(addServer(QStringLiteral("二区"), m_httpB->base(), m_wsB->wsBase()));
        QVERIFY(tap(QStringLiteral("二区")));
        QTRY_VERIFY(view().named(QStringLiteral("服务器：二区")));
        // Gives a late fill of the fields time to appear, since they are expected to stay empty.
        QTest::qWait(100);
        QCOMPARE(login()->userNameField->text(), QString());
        QCOMPARE(login()->passwordField->text(), QString());
        login()->userNameField->setText(QStringLiteral("bob"));
        login()->passwordField->setText(QStringLiteral("b-secret"));
        QVERIFY(tap(QStringLiteral("登录")));
        QTRY_COMPARE(f().storedPassword(QStringLiteral("bob")), QStringLiteral("b-secret"));
        // The lookup follows the chosen server: hero is unknown here although a-secret is still
        // kept for the built-in one, as the return to it below shows.
        QCOMPARE(f().storedPassword(QStringLiteral("hero")), QString());

        // Back on the built-in server: its own user and password.
        QVERIFY(tap(QStringLiteral("服务器：二区")));
        QVERIFY(tap(QStringLiteral("默认服务器")));
        QTRY_COMPARE(login()->passwordField->text(), QStringLiteral("a-secret"));
        QCOMPARE(login()->userNameField->text(), QStringLiteral("hero"));
    }

    void loginUnderWayIsDroppedWhenTheServerChanges()
    {
        m_httpA.setAnswer(loginPath, R"({"code":"200"})");
        // An empty string means the server was accepted. Adding it through the model keeps the
        // list and its dialog out of this test.
        QCOMPARE(servers()->add(QStringLiteral("二区"), m_httpB->base(), m_wsB->wsBase()),
                 QString());
        login()->userNameField->setText(QStringLiteral("hero"));
        login()->passwordField->setText(QStringLiteral("secret"));
        // Called directly, not through tap(), which runs the event loop. Nothing processes events
        // between this call and choose(1), so the answer cannot be handled before the switch.
        login()->logIn();
        QVERIFY(login()->busy());
        // Before the built-in server can answer, the player picks the other one.
        servers()->choose(1);
        QVERIFY(!login()->busy());
        QVERIFY(m_httpA.waitForRequests(1));
        QVERIFY(m_wsB->waitForConnections(1));
        // The login frame is sent after a delay, so the wait goes 200 ms past it; a frame that was
        // still planned would be seen by the checks below.
        QTest::qWait(account::Login::FrameDelayMs + 200);
        // The answer found nothing to act on: nothing remembered, no login connection anywhere.
        QVERIFY(f().credentials.values().isEmpty());
        QCOMPARE(m_wsB->connectionCount(), 1);
        QCOMPARE(m_wsB->last().path, QStringLiteral("/wsTest/%E2%9C%94"));
        QCOMPARE(f().server.connectionCount(), 1);
        QVERIFY(f().server.allFrames().isEmpty() && m_wsB->allFrames().isEmpty());
    }

    void editAndRemoveInTheList()
    {
        QVERIFY(addServer(QStringLiteral("二区"), m_httpB->base()));
        QVERIFY(tap(QStringLiteral("编辑 二区")));
        // The dialog has to open with the stored address; only the name is changed afterwards.
        QTRY_COMPARE(controls(QStringLiteral("地址")).first()->property("text").toString(),
                     m_httpB->base());
        QVERIFY(type(QStringLiteral("名称"), QStringLiteral("新二区")));
        QVERIFY(tap(QStringLiteral("保存")));
        // The controls of a row are named after its server, so the removal below has to use the
        // new name.
        QTRY_VERIFY(controls(QStringLiteral("新二区")).size() == 1);
        // The built-in entry has neither control.
        QVERIFY(controls(QStringLiteral("编辑 默认服务器")).isEmpty());
        QVERIFY(controls(QStringLiteral("删除 默认服务器")).isEmpty());
        QVERIFY(tap(QStringLiteral("删除 新二区")));
        QTRY_COMPARE(servers()->rowCount(), 1);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included after it.
QTEST_MAIN(TestServerChoice)
#include "tst_serverchoice.moc"
