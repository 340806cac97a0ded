// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "account/Login.h"
#include "core/ClientRoot.h"
#include "core/FieldSeparator.h"
#include "core/GameConnection.h"
#include "support/ClientFixture.h"
#include "support/FormParser.h"
#include "support/HostileHttpServer.h"
#include "support/SilentServer.h"
#include "support/TestHttpServer.h"
#include "ui/Button.h"
#include "ui/InputField.h"

#include <QLoggingCategory>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using testsupport::FormParser;

namespace {

const QString loginPath = QStringLiteral("/tavo/login/login");
// The notifications share this title, and the three texts below it tell the causes apart: a
// readable answer with an unexpected code, an answer that cannot be read, and no answer or no
// connection at all.
const QString httpTitle = QStringLiteral("通知：");
const QString updating = QStringLiteral("服务器正在更新，请稍后再试！");
const QString unreadable = QStringLiteral("服务器的回答无法识别，请稍后再试。");
const QString unreachable = QStringLiteral("无法连接服务器，请检查网络后重试。");

// Where the login request goes.
enum class Target { Server, Refused, TlsToPlainServer, Silent, Trickle, Dropped };

QString userPath(const QString &user)
{
    // Encoding keeps the name within one path segment. In 张三/丰?# the last two characters would
    // otherwise begin a query and a fragment, and the slash would split the segment; they become
    // %3F, %23 and %2F.
    return QStringLiteral("/wsTest/") + QString::fromLatin1(QUrl::toPercentEncoding(user));
}

// The client with a login server beside its game server.
struct LoginRig
{
    TestHttpServer http;
    SilentServer silent;
    ClientFixture f;

    explicit LoginRig(Target target = Target::Server)
    {
        switch (target) {
        case Target::Server:
            f.deployment.ip = http.base();
            break;
        case Target::Refused:
            f.deployment.ip = TestHttpServer::refusedBase();
            break;
        case Target::TlsToPlainServer:
            f.deployment.ip =
                http.base().replace(QStringLiteral("http:"), QStringLiteral("https:"));
            break;
        case Target::Silent:
            f.deployment.ip = silent.base();
            f.http.setAnswerTimeout(300);
            break;
        case Target::Trickle:
            // A byte every 100 ms: the deadline of 300 ms still holds.
            hostile = std::make_unique<HostileHttpServer>(HostileHttpServer::Behaviour::Trickle);
            f.deployment.ip = hostile->base();
            f.http.setAnswerTimeout(300);
            break;
        case Target::Dropped:
            hostile =
                std::make_unique<HostileHttpServer>(HostileHttpServer::Behaviour::DropMidHead);
            f.deployment.ip = hostile->base();
            break;
        }
    }
    std::unique_ptr<HostileHttpServer> hostile;
    account::Login *login() const
    {
        return f.client->clientRoot()->loginInterface()->component<account::Login>();
    }
    void type(const QString &user, const QString &password)
    {
        login()->userNameField->setText(user);
        login()->passwordField->setText(password);
    }
    void press() { login()->loginButton->tap(); }
    // Every value of the preferences file: the password must never be among them.
    QStringList storedPreferenceValues() const
    {
        QSettings file(f.preferences->filePath(), QSettings::IniFormat);
        QStringList values;
        for (const QString &key : file.allKeys())
            values << file.value(key).toString();
        return values;
    }
};

} // namespace

// The macro has to stand outside every namespace, which is why the unnamed one is closed here and
// opened again below. Without the declaration Target could not be used as a test column.
Q_DECLARE_METATYPE(Target)

namespace {

QList<ui::Notification> notifications(const ClientFixture &f)
{
    return f.client->notifier()->launched();
}

} // namespace

class TestLogin : public QObject
{
    Q_OBJECT

private slots:
    void fieldsStartFromRememberedValues_data()
    {
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<QString>("storedPassword");
        QTest::addColumn<bool>("secureStore");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::newRow("first start") << QString() << QString() << true << ""
                                     << "";
        QTest::newRow("name without password") << "hero" << QString() << true << "hero"
                                               << "";
        QTest::newRow("both") << "张三"
                              << "s3cret" << true << "张三"
                              << "s3cret";
        QTest::newRow("no secure store") << "hero"
                                         << "s3cret" << false << "hero"
                                         << "";
    }
    void fieldsStartFromRememberedValues()
    {
        QFETCH(QString, storedName);
        QFETCH(QString, storedPassword);
        QFETCH(bool, secureStore);
        QFETCH(QString, name);
        QFETCH(QString, password);
        LoginRig rig;
        if (!storedName.isNull())
            rig.f.preferences->setString(QStringLiteral("userName"), storedName);
        if (!storedPassword.isNull())
            rig.f.credentials.insert(QStringLiteral("passWord"), storedPassword);
        rig.f.credentials.setAvailable(secureStore);
        QVERIFY(rig.f.start());
        // The earlier entry is looked up once; then the remembered user's password, if any.
        QTRY_COMPARE(rig.f.credentials.readCount(), storedName.isNull() ? 1 : 2);
        QTest::qWait(20);
        QCOMPARE(rig.login()->userNameField->text(), name);
        QCOMPARE(rig.login()->passwordField->text(), password);
    }

    void typingBeforeThePasswordArrivesIsKept()
    {
        LoginRig rig;
        rig.f.credentials.insert(QStringLiteral("passWord"), QStringLiteral("old"));
        rig.f.client = std::make_unique<Client>(rig.f.seams());
        rig.f.client->start();
        rig.login()->passwordField->setText(QStringLiteral("typed"));
        QTest::qWait(50);
        QCOMPARE(rig.login()->passwordField->text(), QStringLiteral("typed"));
    }

    void acceptedLoginReconnectsAndSendsTheFrame_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("200") << "hero"
                             << "secret" << QByteArray(R"({"code":"200"})");
        QTest::newRow("202") << "hero"
                             << "secret" << QByteArray(R"({"code":"202","x":1})");
        QTest::newRow("number 200") << "hero"
                                    << "secret" << QByteArray(R"({"code":200})");
        QTest::newRow("form specials") << "a&b=c+d e"
                                       << "p&w=+ %2B" << QByteArray(R"({"code":"200"})");
        QTest::newRow("chinese and path characters")
            << "张三/丰?#"
            << "武当 派" << QByteArray(R"({"code":"200"})");
        QTest::newRow("empty fields") << ""
                                      << "" << QByteArray(R"({"code":"200"})");
    }
    void acceptedLoginReconnectsAndSendsTheFrame()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QByteArray, answer);
        LoginRig rig;
        rig.http.setAnswer(loginPath, answer);
        QVERIFY(rig.f.start());
        rig.type(user, password);
        rig.press();
        QVERIFY(rig.login()->busy());

        QVERIFY(rig.f.server.waitForConnections(2));
        QVERIFY(rig.f.server.waitForFrames(1, 1));
        QCOMPARE(rig.f.server.peer(1).path, userPath(user));
        QCOMPARE(rig.f.server.peer(1).frames, QStringList{user + QStringLiteral("✔") + password});
        QVERIFY(rig.f.server.peer(0).frames.isEmpty());
        QTRY_VERIFY(!rig.login()->busy());

        QCOMPARE(rig.http.requests().size(), 1);
        const TestHttpServer::Request &request = rig.http.requests().first();
        QCOMPARE(request.method, QStringLiteral("POST"));
        QCOMPARE(request.url.path(), loginPath);
        QCOMPARE(request.header("contentType"),
                 QByteArray("application/x-www-form-urlencoded;charset=UTF-8"));
        const FormParser::Fields expected{{QStringLiteral("userName"), user},
                                          {QStringLiteral("passWord"), password}};
        QCOMPARE(FormParser::parse(request.body), expected);

        QCOMPARE(rig.f.preferences->getString(QStringLiteral("userName")), user);
        QCOMPARE(rig.f.storedPassword(user), password);
        if (!password.isEmpty())
            QVERIFY(!rig.storedPreferenceValues().contains(password));
        QVERIFY(notifications(rig.f).isEmpty());
    }

    void refusedOrUnreadableAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<Target>("target");
        QTest::addColumn<QString>("shown");
        const Target server = Target::Server;
        QTest::newRow("400") << QByteArray(R"({"code":"400","message":"密码错误"})") << 200
                             << server << "密码错误";
        QTest::newRow("400 as number")
            << QByteArray(R"({"code":400,"message":"<b>用户名</b>已被占用"})") << 200 << server
            << "<b>用户名</b>已被占用";
        QTest::newRow("other code") << QByteArray(R"({"code":"500"})") << 200 << server << updating;
        QTest::newRow("code in other case")
            << QByteArray(R"({"code":" 200"})") << 200 << server << updating;
        QTest::newRow("code null") << QByteArray(R"({"code":null})") << 200 << server << updating;
        QTest::newRow("not JSON") << QByteArray("<html>busy</html>") << 200 << server << unreadable;
        QTest::newRow("500 HTML page")
            << QByteArray("<html><body>Internal Server Error</body></html>") << 500 << server
            << unreadable;
        QTest::newRow("garbage") << QByteArray("\x00\xff\xfe{{{", 6) << 200 << server << unreadable;
        QTest::newRow("empty body") << QByteArray() << 200 << server << unreadable;
        QTest::newRow("array") << QByteArray(R"([{"code":"200"}])") << 200 << server << unreadable;
        QTest::newRow("no code") << QByteArray(R"({"message":"x"})") << 200 << server << unreadable;
        QTest::newRow("400 without message")
            << QByteArray(R"({"code":"400"})") << 200 << server << unreadable;
        QTest::newRow("unreachable") << QByteArray() << 200 << Target::Refused << unreachable;
        QTest::newRow("failed TLS handshake")
            << QByteArray(R"({"code":"200"})") << 200 << Target::TlsToPlainServer << unreachable;
        QTest::newRow("no answer in time") << QByteArray() << 200 << Target::Silent << unreachable;
        QTest::newRow("answer trickling in")
            << QByteArray() << 200 << Target::Trickle << unreachable;
        QTest::newRow("connection dropped in the answer")
            << QByteArray() << 200 << Target::Dropped << unreachable;
    }
    void refusedOrUnreadableAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(Target, target);
        QFETCH(QString, shown);
        LoginRig rig(target);
        rig.http.setAnswer(loginPath, answer, status);
        QVERIFY(rig.f.start());
        rig.type(QStringLiteral("hero"), QStringLiteral("secret"));
        rig.press();
        QVERIFY(rig.login()->busy());
        QTRY_VERIFY_WITH_TIMEOUT(!rig.login()->busy(), 3000);
        QTest::qWait(account::Login::FrameDelayMs + 100);

        const QList<ui::Notification> expected{{httpTitle, shown}};
        QCOMPARE(notifications(rig.f), expected);
        QCOMPARE(rig.f.server.connectionCount(), 1);
        QVERIFY(rig.f.sent().isEmpty());
        QVERIFY(!rig.f.preferences->hasKey(QStringLiteral("userName")));
        QCOMPARE(rig.f.credentials.writeCount(), 0);
        QCOMPARE(rig.login()->passwordField->text(), QStringLiteral("secret"));
        // The password went out once, however the answer failed.
        if (rig.hostile)
            QCOMPARE(rig.hostile->requestCount(), 1);
    }

    void redirectToAnotherHostIsRefused_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("302") << 302;
        QTest::newRow("307") << 307;
        QTest::newRow("308") << 308;
    }
    void redirectToAnotherHostIsRefused()
    {
        QFETCH(int, status);
        TestHttpServer elsewhere(QHostAddress(QStringLiteral("127.0.0.2")));
        // The other host would accept the login. If the redirect were followed, the failure would
        // be plain: a recorded request, a second game connection and a stored name.
        elsewhere.setAnswer(loginPath, R"({"code":"200"})");
        LoginRig rig;
        rig.http.setRedirect(loginPath, elsewhere.base() + loginPath, status);
        QVERIFY(rig.f.start());
        rig.type(QStringLiteral("hero"), QStringLiteral("secret"));
        rig.press();
        QTRY_VERIFY(!rig.login()->busy());
        QTest::qWait(100);
        QVERIFY(elsewhere.requests().isEmpty());
        const QList<ui::Notification> expected{{httpTitle, unreachable}};
        QCOMPARE(notifications(rig.f), expected);
        QCOMPARE(rig.f.server.connectionCount(), 1);
        QVERIFY(!rig.f.preferences->hasKey(QStringLiteral("userName")));
    }

    void redirectWithinTheServerIsFollowed()
    {
        LoginRig rig;
        const QString moved = QStringLiteral("/tavo/login/v2");
        rig.http.setRedirect(loginPath, rig.http.base() + moved, 307);
        rig.http.setAnswer(moved, R"({"code":"200"})");
        QVERIFY(rig.f.start());
        rig.type(QStringLiteral("hero"), QStringLiteral("secret"));
        rig.press();
        QVERIFY(rig.f.server.waitForFrames(1, 1));
        // The same server records both steps, the redirected request and the repeated one.
        QCOMPARE(rig.http.requests().size(), 2);
        // A 307 repeats the POST with its form.
        QCOMPARE(FormParser::parse(rig.http.requests().last().body).size(), 2);
        QCOMPARE(rig.f.server.peer(1).frames, QStringList{QStringLiteral("hero✔secret")});
    }

    void onlyTheNewestLoginSendsAFrame_data()
    {
        QTest::addColumn<bool>("secondAfterAccept");
        QTest::newRow("two quick presses") << false;
        QTest::newRow("second press during the frame delay") << true;
    }
    void onlyTheNewestLoginSendsAFrame()
    {
        QFETCH(bool, secondAfterAccept);
        LoginRig rig;
        rig.http.setAnswer(loginPath, R"({"code":"200"})");
        QVERIFY(rig.f.start());
        QSignalSpy accepted(rig.login(), &account::Login::loginAccepted);
        rig.type(QStringLiteral("hero"), QStringLiteral("secret"));
        if (secondAfterAccept) {
            connect(rig.login(), &account::Login::loginAccepted, this, [&rig, &accepted] {
                if (accepted.size() == 1)
                    rig.press();
            });
        }
        rig.press();
        if (!secondAfterAccept)
            rig.press();
        QVERIFY(rig.http.waitForRequests(2));
        QTRY_VERIFY(!rig.login()->busy());
        QTest::qWait(account::Login::FrameDelayMs * 2);
        QCOMPARE(accepted.size(), secondAfterAccept ? 2 : 1);
        QCOMPARE(rig.f.sent(), QStringList{QStringLiteral("hero✔secret")});
        // The frame went on the connection that is open now, under the user name.
        QCOMPARE(rig.f.server.last().path, userPath(QStringLiteral("hero")));
        QCOMPARE(rig.f.server.last().frames.size(), 1);
        QCOMPARE(rig.f.server.connectionCount(), secondAfterAccept ? 3 : 2);
        QCOMPARE(rig.f.client->clientRoot()->connection()->openSocket()->state(),
                 QAbstractSocket::ConnectedState);
        QVERIFY(notifications(rig.f).isEmpty());
    }

    void passwordChangedDuringTheDelayTravelsButIsNotRemembered()
    {
        LoginRig rig;
        rig.http.setAnswer(loginPath, R"({"code":"200"})");
        QVERIFY(rig.f.start());
        rig.type(QStringLiteral("hero"), QStringLiteral("old"));
        connect(rig.login(), &account::Login::loginAccepted, this,
                [&rig] { rig.login()->passwordField->setText(QStringLiteral("new")); });
        rig.press();
        QVERIFY(rig.f.server.waitForFrames(1, 1));
        QCOMPARE(rig.f.server.peer(1).frames, QStringList{QStringLiteral("hero✔new")});
        QCOMPARE(rig.f.storedPassword(QStringLiteral("hero")), QStringLiteral("old"));
    }

    void frameWaitsForASlowConnection()
    {
        LoginRig rig;
        rig.http.setAnswer(loginPath, R"({"code":"200"})");
        QVERIFY(rig.f.start());
        rig.f.server.pauseAccepting();
        QSignalSpy accepted(rig.login(), &account::Login::loginAccepted);
        rig.type(QStringLiteral("hero"), QStringLiteral("secret"));
        rig.press();
        QVERIFY(accepted.wait());
        QTest::qWait(account::Login::FrameDelayMs * 2);
        QVERIFY(rig.f.sent().isEmpty());
        QVERIFY(rig.login()->busy());

        rig.f.server.resumeAccepting();
        QVERIFY(rig.f.server.waitForFrames(1, 1));
        QCOMPARE(rig.f.server.peer(1).frames, QStringList{QStringLiteral("hero✔secret")});
        QVERIFY(rig.f.server.peer(0).frames.isEmpty());
        QTRY_VERIFY(!rig.login()->busy());
        QVERIFY(notifications(rig.f).isEmpty());
    }

    void newConnectionThatFailsIsReported_data()
    {
        QTest::addColumn<bool>("whileWaiting");
        QTest::addColumn<bool>("neverAnswered");
        QTest::newRow("refused at once") << false << false;
        QTest::newRow("fails after the delay") << true << false;
        QTest::newRow("upgrade never answered") << true << true;
    }
    void newConnectionThatFailsIsReported()
    {
        QFETCH(bool, whileWaiting);
        QFETCH(bool, neverAnswered);
        LoginRig rig;
        rig.http.setAnswer(loginPath, R"({"code":"200"})");
        QVERIFY(rig.f.start());
        rig.f.client->clientRoot()->connection()->setOpenTimeout(neverAnswered ? 600 : 60000);
        if (whileWaiting)
            rig.f.server.pauseAccepting();
        else
            rig.f.server.stopListening();
        QSignalSpy accepted(rig.login(), &account::Login::loginAccepted);
        rig.type(QStringLiteral("hero"), QStringLiteral("secret"));
        rig.press();
        QVERIFY(accepted.wait());
        if (whileWaiting) {
            QTest::qWait(account::Login::FrameDelayMs * 2);
            QVERIFY(notifications(rig.f).isEmpty());
            // Closing the listening socket resets the connection that waits in its backlog.
            if (!neverAnswered)
                rig.f.server.stopListening();
        }
        QTRY_COMPARE(notifications(rig.f).size(), 1);
        const QList<ui::Notification> expected{{httpTitle, unreachable}};
        QCOMPARE(notifications(rig.f), expected);
        QVERIFY(!rig.login()->busy());
        QVERIFY(rig.f.sent().isEmpty());
        // The login itself was accepted: the player may press again.
        QCOMPARE(rig.f.storedPassword(QStringLiteral("hero")), QStringLiteral("secret"));
        QVERIFY(rig.f.client->clientRoot()->loginInterface());
    }

    void withoutSecureStoreThePasswordIsNotRememberedAndThePlayerToldOnce()
    {
        LoginRig rig;
        rig.http.setAnswer(loginPath, R"({"code":"200"})");
        rig.f.credentials.setAvailable(false);
        QVERIFY(rig.f.start());
        rig.type(QStringLiteral("hero"), QStringLiteral("secret"));
        // Waits for the frame of each round before the next press, so both logins run to the end
        // and neither replaces the other. The second must not repeat the notification about the
        // password.
        for (int i = 1; i <= 2; ++i) {
            rig.press();
            QTRY_COMPARE(rig.f.sent().size(), i);
        }
        QCOMPARE(rig.f.sent().last(), QStringLiteral("hero✔secret"));
        QCOMPARE(notifications(rig.f).size(), 1);
        QCOMPARE(notifications(rig.f).first().title, httpTitle);
        QVERIFY(notifications(rig.f).first().text.contains(QStringLiteral("无法记住密码")));
        QVERIFY(rig.f.credentials.values().isEmpty());
        QCOMPARE(rig.f.preferences->getString(QStringLiteral("userName")), QStringLiteral("hero"));
        QVERIFY(!rig.storedPreferenceValues().contains(QStringLiteral("secret")));
    }

    void passwordNeverReachesTheLog()
    {
        // A message handler is a plain function pointer, so the lambda cannot capture anything. A
        // static list is reachable without a capture, but it outlives the call and is therefore
        // cleared first.
        static QStringList lines;
        lines.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &context, const QString &line) {
                // The test's own server logs what it received; only the client's lines count.
                if (!QByteArray(context.category).startsWith("qt.httpserver"))
                    lines << line;
            });
        {
            // The inner block destroys the client while the handler is still installed, so lines
            // logged on shutdown are examined too. The unavailable store adds the path on which
            // saving the password fails.
            LoginRig rig;
            rig.http.setAnswer(loginPath, R"({"code":"200"})");
            rig.f.credentials.setAvailable(false);
            QVERIFY(rig.f.start());
            rig.type(QStringLiteral("hero"), QStringLiteral("Zq9pw-unique"));
            rig.press();
            QVERIFY(rig.f.server.waitForFrames(1, 1));
        }
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        // Without any captured line the loop below would pass without having checked anything.
        QVERIFY(!lines.isEmpty());
        for (const QString &line : std::as_const(lines))
            QVERIFY2(!line.contains(QStringLiteral("Zq9pw-unique")), qPrintable(line));
    }
};

QTEST_GUILESS_MAIN(TestLogin)
#include "tst_login.moc"
