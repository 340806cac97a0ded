// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "account/RealNameCheck.h"
#include "core/ClientRoot.h"
#include "core/InfoMessage.h"
#include "support/ClientFixture.h"
#include "support/FormParser.h"
#include "support/HostileHttpServer.h"
#include "support/SilentServer.h"
#include "support/TestHttpServer.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/PopupLayer.h"

#include <QLoggingCategory>
#include <QTest>

using testsupport::FormParser;

namespace {

// Used both to register the prepared answer and to compare the path of the received request, so
// the two cannot drift apart.
const QString checkPath = QStringLiteral("/eid/check");
const QString appcode = QStringLiteral("5f0c9a1e2b3d4c6f8a7e9d0b1c2a3f4e");
// Expected when a reply arrives but cannot be interpreted; the next text is expected when no reply
// arrives, be it a refused connection or a timeout.
const QString unreadable = QStringLiteral("实名认证服务的回答无法识别，请稍后再试。");
const QString unreachable = QStringLiteral("无法连接服务器，请检查网络后重试。");

// Both arguments are pasted in as raw JSON, so the caller chooses the type: answer("1", ...)
// yields the number 1, while R"("1")" yields the string "1". The code is fixed to the string "0";
// rows that need another code write out the whole body.
QByteArray answer(const char *res, const char *birthday)
{
    return QByteArrayLiteral(R"({"code":"0","message":"成功","result":{"res":)") + res +
           QByteArrayLiteral(R"(,"birthday":)") + birthday + "}}";
}

// The client at a first start: the real-name page is open, the identity service beside it.
struct CardRig
{
    // Declared before the client, hence destroyed after it: the server is still there while the
    // client shuts down.
    TestHttpServer service;
    ClientFixture f{-1};

    explicit CardRig(bool reachable = true)
    {
        f.deployment.cardHost = reachable ? service.base() : TestHttpServer::refusedBase();
        f.deployment.cardAppCode = appcode;
    }
    ui::Node *page() const
    {
        for (ui::Node *page : f.client->popups()->sceneChildren()) {
            if (page->kind() == QLatin1String("card"))
                return page;
        }
        return nullptr;
    }
    RealNameCheck *card() const { return page() ? page()->component<RealNameCheck>() : nullptr; }
    void check(const QString &name, const QString &number)
    {
        card()->nameField->setText(name);
        card()->idCardField->setText(number);
        card()->confirmButton->tap();
    }
};

} // namespace

class TestRealName : public QObject
{
    Q_OBJECT

private slots:
    void requestCarriesBothValuesAndTheCode_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        // The number is refused on the page unless it is well formed (see below); the name
        // carries what a query must encode.
        QTest::newRow("plain") << "张三"
                               << "11010519491231002X";
        QTest::newRow("ampersand and equals") << "a&idcard=b"
                                              << "110105194912310021";
        QTest::newRow("plus and blanks") << " 李 四+ "
                                         << "11010519491231002x";
        QTest::newRow("percent and hash") << "100%#x?/"
                                          << "110101199003071233";
        QTest::newRow("empty name") << ""
                                    << "110101199003071233";
    }
    void requestCarriesBothValuesAndTheCode()
    {
        QFETCH(QString, name);
        QFETCH(QString, number);
        CardRig rig;
        QVERIFY(rig.f.start());
        QVERIFY(rig.card());
        rig.check(name, number);
        QVERIFY(rig.card()->busy());
        QVERIFY(rig.service.waitForRequests(1));
        const TestHttpServer::Request &request = rig.service.requests().first();
        QCOMPARE(request.method, QStringLiteral("POST"));
        QCOMPARE(request.url.path(), checkPath);
        const FormParser::Fields expected{{QStringLiteral("idcard"), number},
                                          {QStringLiteral("name"), name}};
        QCOMPARE(FormParser::parseQuery(request.url), expected);
        QVERIFY(request.body.isEmpty());
        QCOMPARE(request.header("Authorization"), QByteArray("APPCODE ") + appcode.toUtf8());
        QCOMPARE(request.headerCount("Authorization"), 1);
        QCOMPARE(request.header("contentType"),
                 QByteArray("application/x-www-form-urlencoded;charset=UTF-8"));
        QTRY_VERIFY(!rig.card()->busy());
    }

    // A number that is not seventeen digits and a check character is refused on the page: the
    // player is told, and nothing is asked of the service.
    void malformedNumberIsRefusedBeforeAnyRequest_data()
    {
        QTest::addColumn<QString>("number");
        QTest::newRow("17 digits") << "11010519491231002";
        QTest::newRow("19 digits") << "1101051949123100211";
        QTest::newRow("empty") << "";
        QTest::newRow("X not last") << "1101051949123100X1";
        QTest::newRow("a letter") << "11010519491231002A";
        QTest::newRow("full-width digits") << "１１０１０５１９４９１２３１００２１";
        QTest::newRow("a blank inside") << "110105 94912310021";
        QTest::newRow("query characters") << "1&idcard=2";
    }
    void malformedNumberIsRefusedBeforeAnyRequest()
    {
        QFETCH(QString, number);
        CardRig rig;
        QVERIFY(rig.f.start());
        QVERIFY(rig.card());
        rig.check(QStringLiteral("张三"), number);
        QVERIFY(!rig.card()->busy());
        QCOMPARE(rig.f.client->notifier()->launched().size(), 1);
        QCOMPARE(rig.f.client->notifier()->launched().first().text,
                 QStringLiteral("请输入18位身份证号"));
        QTest::qWait(200);
        QVERIFY(rig.service.requests().isEmpty());
        QVERIFY(rig.page());

        // Mended, it goes out.
        rig.check(QStringLiteral("张三"), QStringLiteral(" 110105194912310021 "));
        QVERIFY(rig.service.waitForRequests(1));
        const FormParser::Fields expected{
            {QStringLiteral("idcard"), QStringLiteral("110105194912310021")},
            {QStringLiteral("name"), QStringLiteral("张三")}};
        QCOMPARE(FormParser::parseQuery(rig.service.requests().first().url), expected);
    }

    void answers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QString>("shown"); // null: nothing shown
        QTest::addColumn<bool>("passed");
        QTest::newRow("adult") << answer(R"("1")", R"("19900101")") << true << "实名认证成功！"
                               << true;
        QTest::newRow("born 2004")
            << answer(R"("1")", R"("20041231")") << true << "实名认证成功！" << true;
        QTest::newRow("birthday as number")
            << answer(R"("1")", "19880808") << true << "实名认证成功！" << true;
        QTest::newRow("code as number 0")
            << QByteArray(R"({"code":0,"result":{"res":"1","birthday":"1970-01-01"}})") << true
            << "实名认证成功！" << true;
        QTest::newRow("born 2005")
            << answer(R"("1")", R"("20050101")") << true << "未成年人禁止进入！" << false;
        QTest::newRow("res as number 1")
            << answer("1", R"("19900101")") << true << "信息不一致！" << false;
        QTest::newRow("res 2") << answer(R"("2")", R"("19900101")") << true << "信息不一致！"
                               << false;
        QTest::newRow("res missing")
            << QByteArray(R"({"code":"0","result":{"birthday":"19900101"}})") << true
            << "信息不一致！" << false;
        QTest::newRow("service error")
            << QByteArray(R"({"code":"1001","message":"身份证号格式错误"})") << true
            << "身份证号格式错误" << false;
        QTest::newRow("not JSON") << QByteArray("Bad Gateway") << true << unreadable << false;
        QTest::newRow("array") << QByteArray(R"([{"code":"0"}])") << true << unreadable << false;
        QTest::newRow("no code") << QByteArray(R"({"result":{"res":"1","birthday":"1990"}})")
                                 << true << unreadable << false;
        QTest::newRow("result missing")
            << QByteArray(R"({"code":"0"})") << true << unreadable << false;
        QTest::newRow("result not an object")
            << QByteArray(R"({"code":"0","result":"1"})") << true << unreadable << false;
        QTest::newRow("birthday short")
            << answer(R"("1")", R"("199")") << true << unreadable << false;
        QTest::newRow("birthday missing")
            << QByteArray(R"({"code":"0","result":{"res":"1"}})") << true << unreadable << false;
        QTest::newRow("birthday not digits")
            << answer(R"("1")", R"("19a0-01-01")") << true << unreadable << false;
        QTest::newRow("birthday with sign")
            << answer(R"("1")", R"("-200-01-01")") << true << unreadable << false;
        QTest::newRow("no answer") << QByteArray() << false << unreachable << false;
    }
    void answers()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, reachable);
        QFETCH(QString, shown);
        QFETCH(bool, passed);
        CardRig rig(reachable);
        rig.service.setAnswer(checkPath, body);
        QVERIFY(rig.f.start());
        QPointer<ui::Node> page = rig.page();
        QVERIFY(page);
        rig.check(QStringLiteral("张三"), QStringLiteral("11010519491231002X"));
        QTRY_VERIFY(!page || !rig.card()->busy());

        QList<ui::Notification> expected;
        if (!shown.isNull())
            expected.append({QStringLiteral("通知："), shown});
        QCOMPARE(rig.f.client->notifier()->launched(), expected);
        QCOMPARE(page.isNull(), passed);
        QCOMPARE(rig.f.preferences->hasKey(QStringLiteral("cardliness")), passed);
        if (passed)
            QCOMPARE(rig.f.preferences->getInt(QStringLiteral("cardliness")), 1);
        else
            QCOMPARE(rig.card()->nameField->text(), QStringLiteral("张三"));
    }

    // The host is replaced and the answer timeout cut to 300 ms before the start. The wait of 3000
    // ms leaves ten times that for the check to give up.
    void unansweredCheckEndsWithANotice()
    {
        SilentServer silent;
        CardRig rig;
        rig.f.deployment.cardHost = silent.base();
        rig.f.http.setAnswerTimeout(300);
        QVERIFY(rig.f.start());
        rig.check(QStringLiteral("张三"), QStringLiteral("11010519491231002X"));
        QVERIFY(rig.card()->busy());
        QTRY_VERIFY_WITH_TIMEOUT(!rig.card()->busy(), 3000);
        // Exactly one connection: the client does not repeat an unanswered check on its own.
        QCOMPARE(silent.connectionCount(), 1);
        const QList<ui::Notification> expected{{QStringLiteral("通知："), unreachable}};
        QCOMPARE(rig.f.client->notifier()->launched(), expected);
        QVERIFY(rig.page());
        QVERIFY(!rig.f.preferences->hasKey(QStringLiteral("cardliness")));
    }

    // A trickled answer ends at the deadline; a dropped one carries the APPCODE out once only.
    void failedAnswerEndsAtTheDeadlineAndIsNotResent_data()
    {
        QTest::addColumn<HostileHttpServer::Behaviour>("behaviour");
        QTest::newRow("trickling in") << HostileHttpServer::Behaviour::Trickle;
        QTest::newRow("dropped in the head") << HostileHttpServer::Behaviour::DropMidHead;
        QTest::newRow("dropped in the body") << HostileHttpServer::Behaviour::DropMidAnswer;
    }
    void failedAnswerEndsAtTheDeadlineAndIsNotResent()
    {
        QFETCH(HostileHttpServer::Behaviour, behaviour);
        HostileHttpServer hostile(behaviour);
        CardRig rig;
        rig.f.deployment.cardHost = hostile.base();
        rig.f.http.setAnswerTimeout(300);
        QVERIFY(rig.f.start());
        rig.check(QStringLiteral("张三"), QStringLiteral("11010519491231002X"));
        QTRY_VERIFY_WITH_TIMEOUT(!rig.card()->busy(), 3000);
        const QList<ui::Notification> expected{{QStringLiteral("通知："), unreachable}};
        QCOMPARE(rig.f.client->notifier()->launched(), expected);
        QCOMPARE(hostile.requestCount(), 1);
        QVERIFY(!rig.f.preferences->hasKey(QStringLiteral("cardliness")));
    }

    void closeControlClosesThePageWithoutPassing()
    {
        CardRig rig;
        QVERIFY(rig.f.start());
        QPointer<ui::Node> page = rig.page();
        QVERIFY(page);
        // The close control is found by position, as the third child of the page. If the page's
        // children are reordered, this index and the one in the next test have to follow.
        qobject_cast<ui::Button *>(page->child(2))->tap();
        QVERIFY(page.isNull());
        QVERIFY(!rig.f.preferences->hasKey(QStringLiteral("cardliness")));
    }

    void answerAfterThePageClosedIsDropped()
    {
        CardRig rig;
        rig.service.setAnswer(checkPath, answer(R"("1")", R"("19900101")"));
        QVERIFY(rig.f.start());
        rig.check(QStringLiteral("张三"), QStringLiteral("11010519491231002X"));
        QVERIFY(rig.card()->busy());
        qobject_cast<ui::Button *>(rig.page()->child(2))->tap();
        QTest::qWait(200);
        QVERIFY(rig.f.client->notifier()->launched().isEmpty());
        QVERIFY(!rig.f.preferences->hasKey(QStringLiteral("cardliness")));
    }

    void neitherCodeNorIdentityReachesTheLog()
    {
        // Static because a Qt message handler is a plain function pointer, which a capturing
        // lambda cannot become.
        static QStringList lines;
        lines.clear();
        // Turns on debug output for all categories, so that lines normally filtered out are
        // examined as well.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &context, const QString &line) {
                // The test's own server logs what it received; only the client's lines count.
                if (!QByteArray(context.category).startsWith("qt.httpserver"))
                    lines << line;
            });
        {
            // The inner block destroys the rig while the handler is still installed, so lines
            // logged during shutdown are collected too.
            CardRig rig;
            rig.service.setAnswer(checkPath, answer(R"("1")", R"("19900101")"));
            QVERIFY(rig.f.start());
            rig.check(QStringLiteral("Zhangsan"), QStringLiteral("110105194912310021"));
            QTRY_VERIFY(!rig.page());
        }
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        // Without a collected line the loop below would pass without having checked anything.
        QVERIFY(!lines.isEmpty());
        for (const QString &line : std::as_const(lines)) {
            QVERIFY2(!line.contains(appcode), qPrintable(line));
            QVERIFY2(!line.contains(QStringLiteral("110105194912310021")), qPrintable(line));
        }
    }
};

// No GUI application is created; the page is driven through its nodes and components alone.
QTEST_GUILESS_MAIN(TestRealName)
#include "tst_realname.moc"
