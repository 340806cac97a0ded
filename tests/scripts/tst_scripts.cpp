// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "account/Login.h"
#include "core/ClientRoot.h"
#include "core/InfoMessage.h"
#include "home/CommandRunner.h"
#include "home/Home.h"
#include "home/QuickBar.h"
#include "scripts/Confirmation.h"
#include "scripts/ScriptRow.h"
#include "scripts/ScriptStorePage.h"
#include "support/ClientFixture.h"
#include "support/FormParser.h"
#include "support/SilentServer.h"
#include "support/TestHttpServer.h"
#include "ui/Button.h"
#include "ui/Container.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/PopupLayer.h"
#include "ui/Toggle.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using testsupport::FormParser;

namespace {

// One path serves both lists. The status field tells them apart: 0 asks for the shared scripts, 1
// together with a userName for the player's own.
const QString listPath = QStringLiteral("/tavo/tavoAi/list");
// The blank, ampersand and hash would split or cut a query if they went out unescaped, and the
// Chinese letters need UTF-8.
const QString userName = QStringLiteral("张 三&#");
// Holds the characters that form encoding treats specially, a plus among them, which a form
// decoder reads as a blank unless it was escaped.
const QString password = QStringLiteral("p+w=d &");

// Builds a list answer in which every field follows from the name: 甲 gets the id id-甲 and the info
// 说明甲. Names are pasted in without JSON escaping, so they must not contain quotes or backslashes.
// No names give an empty records array, which is still a valid answer.
QByteArray listAnswer(const QStringList &names)
{
    QByteArray records;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i > 0)
            records += ',';
        records += "{\"id\":\"id-" + names.at(i).toUtf8() + "\",\"name\":\"" +
                   names.at(i).toUtf8() + "\",\"info\":\"说明" + names.at(i).toUtf8() +
                   "\",\"userName\":\"x\",\"cmds\":\"look\",\"status\":0}";
    }
    return "{\"code\":\"200\",\"result\":{\"records\":[" + records +
           "],\"total\":" + QByteArray::number(names.size()) + ",\"size\":10,\"current\":1}}";
}

// Returns the names in scene order, so comparisons check the order of the rows as well. Every
// child of the list has to be a script row.
QStringList rowNames(ui::Container *list)
{
    QStringList names;
    for (ui::Node *row : list->sceneChildren())
        names.append(row->component<scripts::ScriptRow>()->nameLabel->text());
    return names;
}

// Finds a row's button by its caption. Null means the row does not offer that action, and some
// tests rely on this to show that a button is absent.
ui::Button *rowButton(ui::Node *row, const QString &caption)
{
    auto *item = row->component<scripts::ScriptRow>();
    for (ui::Node *node : item->actions->sceneChildren()) {
        auto *button = qobject_cast<ui::Button *>(node);
        if (button && button->label()->text() == caption)
            return button;
    }
    return nullptr;
}

QList<ui::Notification> notices(const QString &text)
{
    // A null string stands for no notice at all, so the data tables can use QString() for a silent
    // outcome. An empty but non-null string would still build one.
    if (text.isNull())
        return {};
    return {{QStringLiteral("通知："), text}};
}

// The client after a login, with the script store open against a recording HTTP server.
struct StoreRig
{
    // Declared before the client, so it is destroyed after it and outlives any request the client
    // still has open.
    TestHttpServer store;
    ClientFixture f;
    // Becomes null by itself when the page is destroyed, which is how a test sees that the store
    // has closed.
    QPointer<ui::Node> page;

    // Answer, user name, password and server address are all set before the client starts. True
    // means the store page is open and its first request has reached the server; the answer may
    // still be on its way, so tests wait before they look at rows.
    bool open(const QByteArray &firstList = listAnswer({}))
    {
        store.setAnswer(listPath, firstList);
        f.preferences->setString(QStringLiteral("userName"), userName);
        f.credentials.insert(QStringLiteral("passWord"), password);
        // Only the HTTP side is pointed at the recording server; the web socket address stays that
        // of the fixture's own server.
        f.useServer(store.base(), f.server.wsBase());
        if (!f.start())
            return false;
        f.client->clientRoot()->infoMessage()->openScriptStore();
        // The store page is the popup added last. The index is worked out because other popups may
        // lie below it.
        page = f.client->popups()->child(f.client->popups()->childCount() - 1);
        return page && page->kind() == QLatin1String("scripts") && store.waitForRequests(1);
    }
    scripts::ScriptStorePage *storePage() const
    {
        return page->component<scripts::ScriptStorePage>();
    }
    // Needs at least one recorded request. The reference points into the growing list, so read it
    // before causing another request.
    const TestHttpServer::Request &last() const { return store.requests().last(); }
    // Waits for the next request and lets its answer be handled.
    bool settle(qsizetype before)
    {
        // The argument is the number of requests before the action, so the wait is for one more:
        // settle(1) returns once the second has come in.
        if (!store.waitForRequests(int(before) + 1))
            return false;
        // The server knows when a request arrives but not when the client has dealt with the
        // answer, hence a fixed pause.
        QTest::qWait(150);
        return true;
    }
    const QList<ui::Notification> &launched() const { return f.client->notifier()->launched(); }
};

// Answers GET requests only when told to, so a test chooses the order in which they arrive.
class HeldHttpServer
{
public:
    HeldHttpServer()
    {
        // Port 0 lets the system pick a free port, which base() then reports.
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            // One signal may stand for several waiting connections, so they are taken until none
            // is left.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                // A request may come in pieces, so each socket collects its bytes in a buffer of
                // its own, which is freed together with the socket.
                auto *buffer = new QByteArray;
                QObject::connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    *buffer += socket->readAll();
                    // A blank line ends the header, and a GET has no body, so the request is
                    // complete at that point. The second test keeps a socket from being listed
                    // twice when more bytes follow.
                    if (buffer->contains("\r\n\r\n") && !m_held.contains(socket)) {
                        m_held.append(socket);
                        // The request line splits at blanks into method, target and version, so
                        // GET /a?b=1 HTTP/1.1 gives /a?b=1.
                        m_targets.append(QString::fromLatin1(buffer->split(' ').value(1)));
                    }
                });
            }
        });
    }
    QString base() const
    {
        return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
    }
    qsizetype count() const { return m_held.size(); }
    // Returned as it was sent, so text in it is still percent-encoded.
    QString target(qsizetype i) const { return m_targets.at(i); }
    // Answers the request that arrived as number i, counted from zero. Each may be answered once,
    // since the connection is closed afterwards.
    void answer(qsizetype i, const QByteArray &body)
    {
        QTcpSocket *socket = m_held.at(i);
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        // Closes only after the bytes already written have gone out, so the client gets the whole
        // body.
        socket->disconnectFromHost();
    }

private:
    QTcpServer m_server;
    // Filled together with m_targets, so one index names the same request in both lists.
    QList<QTcpSocket *> m_held;
    QStringList m_targets;
};

} // namespace

// Every test sets up its own servers and client on the stack, so requests, notices and stored
// passwords never pass from one test or data row to the next.
class TestScripts : public QObject
{
    Q_OBJECT

private slots:
    void openingFetchesTheSharedListWithTwoAsterisks()
    {
        StoreRig rig;
        QVERIFY(rig.open());
        const TestHttpServer::Request &request = rig.store.requests().first();
        // A list fetch must not be a POST; the recording server notes such a request as other.
        QCOMPARE(request.method, QStringLiteral("other"));
        QCOMPARE(request.url.path(), listPath);
        // With an empty search field the two asterisks meet. The encoded query is compared as raw
        // text, so this also fixes the order of the fields and that asterisks are not escaped.
        QCOMPARE(request.url.query(QUrl::FullyEncoded), QStringLiteral("name=**&status=0"));
        QCOMPARE(request.header("contentType"),
                 QByteArray("application/x-www-form-urlencoded;charset=UTF-8"));
        QVERIFY(rig.storePage()->allScriptsTab->shown());
        QVERIFY(!rig.storePage()->myScriptsTab->shown());
        QVERIFY(!rig.storePage()->addScriptTab->shown());
        // The toggles are reached by index in other tests: 0 is the shared list, 1 the player's
        // own and 2 the form for adding.
        QCOMPARE(rig.storePage()->toggles.size(), 3);
    }

    // Each row lists the answers to one or more logins in turn, then the Authorization header the
    // store request must carry. An empty value means no header.
    void storeRequestsCarryTheLoginsToken_data()
    {
        QTest::addColumn<QByteArrayList>("loginAnswers");
        QTest::addColumn<QByteArray>("authorization");
        // The punctuation in the token must reach the header unchanged.
        QTest::newRow("token") << QByteArrayList{R"({"code":"200","result":"tok-1_~+/="})"}
                               << QByteArray("Bearer tok-1_~+/=");
        QTest::newRow("no token") << QByteArrayList{R"({"code":"200"})"} << QByteArray();
        QTest::newRow("not a string")
            << QByteArrayList{R"({"code":"200","result":{"token":"t"}})"} << QByteArray();
        // A token with a line break would end the header line early. It is dropped as a whole, not
        // shortened.
        QTest::newRow("header injection")
            << QByteArrayList{R"({"code":"200","result":"t\r\nX-Evil: 1"})"} << QByteArray();
        // The second login brings no token, and the one from the first must not live on.
        QTest::newRow("a later login without one")
            << QByteArrayList{R"({"code":"200","result":"old"})", R"({"code":"202"})"}
            << QByteArray();
    }
    void storeRequestsCarryTheLoginsToken()
    {
        QFETCH(QByteArrayList, loginAnswers);
        QFETCH(QByteArray, authorization);
        TestHttpServer http;
        http.setAnswer(listPath, listAnswer({}));
        ClientFixture f;
        f.useServer(http.base(), f.server.wsBase());
        QVERIFY(f.start());
        // The token comes from a real login, so this test works through the login form instead of
        // using the store rig.
        auto *login = f.client->clientRoot()->loginInterface()->component<account::Login>();
        login->userNameField->setText(userName);
        for (qsizetype i = 0; i < loginAnswers.size(); ++i) {
            http.setAnswer(QStringLiteral("/tavo/login/login"), loginAnswers.at(i));
            // Each round has a password of its own. Once that one is stored, the answer of this
            // round has been handled, and the next login cannot overtake it.
            login->passwordField->setText(password + QString::number(i));
            login->loginButton->tap();
            QTRY_COMPARE(f.storedPassword(userName), password + QString::number(i));
        }
        const qsizetype before = http.requests().size();
        f.client->clientRoot()->infoMessage()->openScriptStore();
        QVERIFY(http.waitForRequests(int(before) + 1));
        const TestHttpServer::Request &list = http.requests().last();
        QCOMPARE(list.url.path(), listPath);
        // A header that was not sent reads as a null array, which compares equal to the empty
        // value in the table.
        QCOMPARE(list.header("Authorization"), authorization);
        // The login request itself never carries one.
        QVERIFY(http.requests().first().header("Authorization").isNull());
    }

    // Each text is tried on both lists, since they have separate search fields and buttons.
    void searchTextArrivesBetweenTheAsterisks_data()
    {
        QTest::addColumn<bool>("own");
        QTest::addColumn<QString>("search");
        for (const bool own : {false, true}) {
            const char *tab = own ? "own" : "shared";
            QTest::addRow("%s empty", tab) << own << "";
            QTest::addRow("%s blanks", tab) << own << " 挂 机 ";
            // Unescaped, this would add a second status field to the request.
            QTest::addRow("%s ampersand", tab) << own << "a&status=1";
            QTest::addRow("%s hash", tab) << own << "x#y";
            // The plus would turn into a blank and the percent sign would begin a broken escape if
            // the text were not encoded.
            QTest::addRow("%s plus and percent", tab) << own << "1+1=%2";
            QTest::addRow("%s asterisk", tab) << own << "*";
        }
    }
    void searchTextArrivesBetweenTheAsterisks()
    {
        QFETCH(bool, own);
        QFETCH(QString, search);
        StoreRig rig;
        QVERIFY(rig.open());
        const qsizetype before = rig.store.requests().size();
        if (own) {
            rig.storePage()->mySearchField->setText(search);
            rig.storePage()->mySearchButton->tap();
        } else {
            rig.storePage()->searchField->setText(search);
            rig.storePage()->searchButton->tap();
        }
        QVERIFY(rig.store.waitForRequests(int(before) + 1));
        QCOMPARE(rig.last().url.path(), listPath);
        // The text is sent as typed between the asterisks, so a search for one asterisk gives
        // three. Blanks are not trimmed and the player's asterisks are not escaped.
        FormParser::Fields expected{{QStringLiteral("name"), QLatin1Char('*') + search + u'*'},
                                    {QStringLiteral("status"), own ? "1" : "0"}};
        if (own)
            expected.append({QStringLiteral("userName"), userName});
        // Compared after decoding, so the way of escaping is left open, while names, values and
        // their order are fixed.
        QCOMPARE(FormParser::parseQuery(rig.last().url), expected);
    }

    void tabSwitchesShowTheirPageAndFetchOnce()
    {
        StoreRig rig;
        QVERIFY(rig.open());
        scripts::ScriptStorePage *ai = rig.storePage();
        // Lets the opening request finish first, so that later counts measure the tab switches
        // alone.
        QVERIFY(rig.settle(0));
        const qsizetype opened = rig.store.requests().size();
        QCOMPARE(opened, 1);

        ai->toggles.at(1)->tap();
        QVERIFY(rig.settle(opened));
        QCOMPARE(rig.store.requests().size(), opened + 1);
        QVERIFY(FormParser::parseQuery(rig.last().url).contains({"status", "1"}));
        QVERIFY(!ai->allScriptsTab->shown());
        QVERIFY(ai->myScriptsTab->shown());
        QVERIFY(!ai->addScriptTab->shown());

        ai->toggles.at(2)->tap();
        // The form for adding needs no list. With no request to wait for, a pause gives an
        // unwanted one time to show up.
        QTest::qWait(150);
        QCOMPARE(rig.store.requests().size(), opened + 1);
        QVERIFY(!ai->allScriptsTab->shown());
        QVERIFY(!ai->myScriptsTab->shown());
        QVERIFY(ai->addScriptTab->shown());

        // Coming back fetches the shared list again, with the search text of that moment.
        ai->searchField->setText(QStringLiteral("剑"));
        ai->toggles.at(0)->tap();
        QVERIFY(rig.settle(opened + 1));
        QCOMPARE(rig.store.requests().size(), opened + 2);
        // The search text travels in the first field. It was typed while another tab was showing,
        // so the page reads it when it fetches.
        QCOMPARE(FormParser::parseQuery(rig.last().url).first().second, QStringLiteral("*剑*"));
        QVERIFY(ai->allScriptsTab->shown());
        QVERIFY(!ai->addScriptTab->shown());
        QVERIFY(rig.launched().isEmpty());
    }

    // Each row gives the answer to a second fetch, the rows expected after it, and the notice,
    // where a null string means none. The list starts with 甲 and 乙.
    void listAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("shown");
        const QStringList old{QStringLiteral("甲"), QStringLiteral("乙")};
        QTest::newRow("rebuilt") << listAnswer({QStringLiteral("丙")})
                                 << QStringList{QStringLiteral("丙")} << QString();
        QTest::newRow("emptied") << listAnswer({}) << QStringList() << QString();
        // The code and the id may also be numbers; the id 7 is kept as text. The record has no
        // cmds field and is accepted all the same.
        QTest::newRow("code as number")
            << QByteArray(R"({"code":200,"result":{"records":[{"id":7,"name":"丁","info":""}]}})")
            << QStringList{QStringLiteral("丁")} << QString();
        // The server's own message is not shown for a list; the player gets a fixed text with or
        // without one.
        QTest::newRow("refused") << QByteArray(R"({"code":"500","message":"库坏了"})") << old
                                 << QStringLiteral("数据请求错误！");
        QTest::newRow("refused without message")
            << QByteArray(R"({"code":"400"})") << old << QStringLiteral("数据请求错误！");
        // An answer the client cannot use is shown as the login shows it; the rows stay.
        const QString unreadable = QStringLiteral("服务器的回答无法识别，请稍后再试。");
        QTest::newRow("not JSON") << QByteArray("<html>502</html>") << old << unreadable;
        QTest::newRow("no code") << QByteArray(R"({"result":{"records":[]}})") << old << unreadable;
        QTest::newRow("no result") << QByteArray(R"({"code":"200"})") << old << unreadable;
        QTest::newRow("records not a list")
            << QByteArray(R"({"code":"200","result":{"records":{}}})") << old << unreadable;
        // The first record is good, yet it is not shown either: one bad record rejects the whole
        // answer, so the list is never half replaced.
        QTest::newRow("record without id")
            << QByteArray(
                   R"({"code":"200","result":{"records":[{"id":"1","name":"丙","info":""},{"name":"丁","info":""}]}})")
            << old << unreadable;
        // One byte over the limit is enough. The notice is that of a failed connection, not that
        // of an unreadable answer.
        QTest::newRow("over the size cap")
            << QByteArray(core::HttpClient::MaxAnswerBytes + 1, ' ') << old
            << QStringLiteral("无法连接服务器，请检查网络后重试。");
    }
    void listAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, rows);
        QFETCH(QString, shown);
        StoreRig rig;
        QVERIFY(rig.open(listAnswer({QStringLiteral("甲"), QStringLiteral("乙")})));
        ui::Container *list = rig.storePage()->allScriptList;
        // The first list must be in place before the second fetch; otherwise rows that stay could
        // not be told from rows that never came.
        QTRY_COMPARE(rowNames(list), (QStringList{QStringLiteral("甲"), QStringLiteral("乙")}));
        auto *first = list->child(0)->component<scripts::ScriptRow>();
        QCOMPARE(first->infoLabel->text(), QStringLiteral("说明甲"));
        QCOMPARE(first->id, QStringLiteral("id-甲"));

        rig.store.setAnswer(listPath, answer);
        rig.storePage()->searchButton->tap();
        // Opening the store made the first request, so the search is the second.
        QVERIFY(rig.settle(1));
        QCOMPARE(rowNames(list), rows);
        QCOMPARE(rig.launched(), notices(shown));
        // Comparing with a QByteArray compares the text of the tag; two plain character pointers
        // would compare addresses.
        if (QTest::currentDataTag() == QByteArray("code as number"))
            QCOMPARE(list->child(0)->component<scripts::ScriptRow>()->id, QStringLiteral("7"));
    }

    void storeWithoutAnswerSaysSo_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("redirect to another origin") << false;
        QTest::newRow("silent server") << true;
    }
    void storeWithoutAnswerSaysSo()
    {
        QFETCH(bool, silent);
        StoreRig rig;
        QVERIFY(rig.open(listAnswer({QStringLiteral("甲")})));
        QTRY_COMPARE(rowNames(rig.storePage()->allScriptList), QStringList{QStringLiteral("甲")});
        TestHttpServer elsewhere;
        SilentServer silentServer;
        // Shortened after the store has opened, so the first list still loads under the normal
        // limit.
        rig.f.http.setAnswerTimeout(300);
        if (silent)
            rig.f.useServer(silentServer.base(), rig.f.server.wsBase());
        else
            rig.store.setRedirect(listPath, elsewhere.base() + listPath, 302);
        QElapsedTimer clock;
        clock.start();
        rig.storePage()->searchButton->tap();
        // The limit of three seconds leaves ample room over the 300 ms answer timeout.
        QTRY_COMPARE_WITH_TIMEOUT(
            rig.launched(), notices(QStringLiteral("无法连接服务器，请检查网络后重试。")), 3000);
        // In the silent case the time passed shows that the timeout ended the wait, with 50 ms
        // allowed for the timer. In the other case the second server must have seen nothing, since
        // the redirect is not followed.
        if (silent)
            QVERIFY(clock.elapsed() >= 250);
        else
            QVERIFY(elsewhere.requests().isEmpty());
        QCOMPARE(rowNames(rig.storePage()->allScriptList), QStringList{QStringLiteral("甲")});
    }

    void eachListKeepsItsOwnRows()
    {
        StoreRig rig;
        QVERIFY(rig.open(listAnswer({QStringLiteral("共享")})));
        QTRY_COMPARE(rowNames(rig.storePage()->allScriptList), QStringList{QStringLiteral("共享")});
        // Both lists use the same path, so the answer is exchanged before the second tab fetches.
        rig.store.setAnswer(listPath, listAnswer({QStringLiteral("自己的")}));
        rig.storePage()->toggles.at(1)->tap();
        QTRY_COMPARE(rowNames(rig.storePage()->myScriptList),
                     QStringList{QStringLiteral("自己的")});
        // Loading the own list must leave the shared rows as they were.
        QCOMPARE(rowNames(rig.storePage()->allScriptList), QStringList{QStringLiteral("共享")});
        // Only the own rows offer sharing, deleting and running off line.
        QVERIFY(rowButton(rig.storePage()->allScriptList->child(0), QStringLiteral("下载")));
        QVERIFY(!rowButton(rig.storePage()->allScriptList->child(0), QStringLiteral("删除")));
        for (const char *caption : {"分享", "删除", "离线挂机"})
            QVERIFY(rowButton(rig.storePage()->myScriptList->child(0), QString::fromUtf8(caption)));
        QVERIFY(!rowButton(rig.storePage()->myScriptList->child(0), QStringLiteral("下载")));
    }

    // One row per operation and outcome: which list it starts from, the request it must send, the
    // server's answer, the notice, whether the script's row survives, and the question asked
    // first.
    void rowOperations_data()
    {
        QTest::addColumn<bool>("own");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("post");
        QTest::addColumn<QStringList>("fields"); // name, value, name, value ...
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("rowStays");
        QTest::addColumn<QString>("question"); // empty: the operation runs at once

        // The id has characters that need escaping, so a request pasted together without encoding
        // would not match.
        const QString id = QStringLiteral("id-a&b #");
        const QByteArray ok = R"({"code":"200","message":"ok"})";
        const QByteArray refused = R"({"code":"400","message":"不是你的脚本"})";
        // Downloading and sharing go to the same path with the same fields; only the status
        // differs, 1 for a copy of one's own and 0 for everyone.
        const QStringList download{"status", "1", "id", id, "userName", userName};
        const QStringList share{"status", "0", "id", id, "userName", userName};
        const QStringList remove{"id", id, "userName", userName};
        // Of the four operations this is the one that sends the password along.
        const QStringList run{"userName", userName, "passWord", password, "id", id};
        const QString shareQuestion =
            QStringLiteral("把脚本“挂机”分享给所有人？分享后，每位玩家都能看到并下载它。");
        const QString deleteQuestion = QStringLiteral("删除脚本“挂机”？删除后无法恢复。");
        const QString runQuestion =
            QStringLiteral("让服务器在你离线时运行脚本“挂机”？它会用你的角色执行其中的指令。");
        // Downloading asks nothing, so its question is null and the request leaves with the tap.
        QTest::newRow("download") << false << "下载"
                                  << "/tavo/tavoAi/veskStatus" << true << download << ok
                                  << "下载成功！" << true << QString();
        QTest::newRow("download refused") << false << "下载"
                                          << "/tavo/tavoAi/veskStatus" << true << download
                                          << refused << "不是你的脚本" << true << QString();
        QTest::newRow("share") << true << "分享"
                               << "/tavo/tavoAi/veskStatus" << true << share << ok << "分享成功！"
                               << true << shareQuestion;
        // Deleting is not a POST, and it is the one operation after which the row goes.
        QTest::newRow("delete") << true << "删除"
                                << "/tavo/tavoAi/veskDeleteById" << false << remove << ok
                                << "删除成功！" << false << deleteQuestion;
        QTest::newRow("delete refused") << true << "删除"
                                        << "/tavo/tavoAi/veskDeleteById" << false << remove
                                        << refused << "不是你的脚本" << true << deleteQuestion;
        // The body is not JSON, so the client cannot tell that the script is gone. It says so and
        // keeps the row.
        QTest::newRow("delete not JSON")
            << true << "删除"
            << "/tavo/tavoAi/veskDeleteById" << false << remove << QByteArray("OK")
            << QStringLiteral("服务器的回答无法识别，请稍后再试。") << true << deleteQuestion;
        QTest::newRow("run off line") << true << "离线挂机"
                                      << "/tavo/tavoAi/startVesk" << true << run << ok
                                      << "离线挂机成功！" << true << runQuestion;
        QTest::newRow("run off line refused") << true << "离线挂机"
                                              << "/tavo/tavoAi/startVesk" << true << run << refused
                                              << "不是你的脚本" << true << runQuestion;
    }
    void rowOperations()
    {
        QFETCH(bool, own);
        QFETCH(QString, caption);
        QFETCH(QString, path);
        QFETCH(bool, post);
        QFETCH(QStringList, fields);
        QFETCH(QByteArray, answer);
        QFETCH(QString, shown);
        QFETCH(bool, rowStays);
        QFETCH(QString, question);
        StoreRig rig;
        const QByteArray list =
            R"({"code":"200","result":{"records":[{"id":"id-a&b #","name":"挂机","info":"i"}]}})";
        QVERIFY(rig.open(list));
        if (own)
            rig.storePage()->toggles.at(1)->tap();
        ui::Container *rows = own ? rig.storePage()->myScriptList : rig.storePage()->allScriptList;
        // For the own list this also waits out the fetch the tab switch started, so the count
        // taken below does not include a late list request.
        QTRY_COMPARE(rows->childCount(), 1);
        // Turns null if the row node is destroyed, which tells a removed row from one merely
        // hidden.
        QPointer<ui::Node> row = rows->child(0);
        rig.store.setAnswer(path, answer);
        const qsizetype before = rig.store.requests().size();
        rowButton(row, caption)->tap();
        scripts::Confirmation *confirmation = rig.storePage()->confirmation;
        QCOMPARE(confirmation->question(), question);
        if (!question.isEmpty()) {
            // Nothing goes out before the player says yes.
            QVERIFY(confirmation->pending());
            QVERIFY(!confirmation->acceptCaption().isEmpty());
            // Time for a request sent too early to arrive and be counted.
            QTest::qWait(100);
            QCOMPARE(rig.store.requests().size(), before);
            confirmation->accept();
            QVERIFY(!confirmation->pending());
        }
        QVERIFY(rig.settle(before));

        const TestHttpServer::Request &request = rig.last();
        QCOMPARE(request.url.path(), path);
        QCOMPARE(request.method, post ? QStringLiteral("POST") : QStringLiteral("other"));
        FormParser::Fields expected;
        // The table holds names and values in turn, so two entries make one field: status, 1, id
        // ... becomes the pairs status=1 and id=...
        for (qsizetype i = 0; i + 1 < fields.size(); i += 2)
            expected.append({fields.at(i), fields.at(i + 1)});
        // A POST carries its fields in the body, the others in the query of the URL.
        QCOMPARE(post ? FormParser::parse(request.body) : FormParser::parseQuery(request.url),
                 expected);
        QCOMPARE(request.header("contentType"),
                 QByteArray("application/x-www-form-urlencoded;charset=UTF-8"));
        QCOMPARE(rig.launched(), notices(shown));
        QCOMPARE(!row.isNull(), rowStays);
        QCOMPARE(rows->childCount(), rowStays ? 1 : 0);
    }

    // Running directly and running after a look must send the same commands, from either list.
    void runsHereAndIsLookedAtFirst_data()
    {
        QTest::addColumn<bool>("own");
        QTest::addColumn<bool>("lookFirst");
        QTest::newRow("shared, run") << false << false;
        QTest::newRow("own, run") << true << false;
        QTest::newRow("shared, looked at, then run") << false << true;
        QTest::newRow("own, looked at, then run") << true << true;
    }
    void runsHereAndIsLookedAtFirst()
    {
        QFETCH(bool, own);
        QFETCH(bool, lookFirst);
        StoreRig rig;
        // The commands are split at semicolons and trimmed, the blank part is skipped and ×2
        // repeats its command: north, east, south, south. That makes the four commands which the
        // preview lists and the run sends.
        QVERIFY(rig.open(
            R"({"code":"200","result":{"records":[{"id":"1","name":"巡城","info":"绕城一周","cmds":" north;east ; ;south×2"}]}})"));
        if (own)
            rig.storePage()->toggles.at(1)->tap();
        ui::Container *rows = own ? rig.storePage()->myScriptList : rig.storePage()->allScriptList;
        QTRY_COMPARE(rows->childCount(), 1);
        // Set before the first tap, so commands sent while the preview is still open would be
        // caught.
        const int mark = rig.f.mark();
        scripts::Confirmation *confirmation = rig.storePage()->confirmation;
        if (lookFirst) {
            rowButton(rows->child(0), QStringLiteral("查看"))->tap();
            QVERIFY(confirmation->pending());
            QCOMPARE(confirmation->question(),
                     QStringLiteral("巡城\n绕城一周\n\n指令（4 条）：\nnorth\neast\nsouth\nsouth"));
            QCOMPARE(confirmation->acceptCaption(), QStringLiteral("运行"));
            // Looking sends nothing.
            QTest::qWait(400);
            QCOMPARE(rig.f.sentSince(mark), QStringList());
            confirmation->accept();
        } else {
            rowButton(rows->child(0), QStringLiteral("运行"))->tap();
        }
        // The store makes way for the strip of the run.
        QTRY_VERIFY(rig.page.isNull());
        // The run belongs to the quick bar of the log page, not to the store, so it goes on after
        // the store page is gone.
        auto *bar = home::QuickBar::of(rig.f.client->home()->logPage);
        QVERIFY(bar->runner->running());
        QCOMPARE(bar->runner->name(), QStringLiteral("巡城"));
        // The runner sends over time, so the full list is compared only once it has stopped.
        QTRY_VERIFY(!bar->runner->running());
        QCOMPARE(rig.f.sentSince(mark), (QStringList{"north", "east", "south", "south"}));
    }

    // The dialog is filled from the script's name and its raw command text. Saving adds a button
    // and sends nothing.
    void aRowFillsTheQuickButtonDialog()
    {
        StoreRig rig;
        QVERIFY(rig.open(
            R"({"code":"200","result":{"records":[{"id":"1","name":"巡城","info":"","cmds":"north;south"}]}})"));
        QTRY_COMPARE(rig.storePage()->allScriptList->childCount(), 1);
        const int mark = rig.f.mark();
        rowButton(rig.storePage()->allScriptList->child(0), QStringLiteral("加入快捷栏"))->tap();
        auto *bar = home::QuickBar::of(rig.f.client->home()->logPage);
        QVERIFY(bar->editor->shown());
        QCOMPARE(bar->nameField->text(), QStringLiteral("巡城"));
        QCOMPARE(bar->commandsField->text(), QStringLiteral("north;south"));
        bar->saveButton->tap();
        QCOMPARE(bar->buttons->childCount(), 1);
        QCOMPARE(rig.f.sentSince(mark), QStringList());
    }

    // A null command list is accepted when the list loads; the row appears and the lack is
    // reported only on running.
    void aScriptWithoutCommandsRunsNothing()
    {
        StoreRig rig;
        QVERIFY(rig.open(
            R"({"code":"200","result":{"records":[{"id":"1","name":"空","info":"","cmds":null}]}})"));
        QTRY_COMPARE(rig.storePage()->allScriptList->childCount(), 1);
        const int mark = rig.f.mark();
        rowButton(rig.storePage()->allScriptList->child(0), QStringLiteral("运行"))->tap();
        // With nothing to run the store stays open, unlike after a real start.
        QVERIFY(!rig.page.isNull());
        QTRY_VERIFY(!rig.launched().isEmpty());
        QCOMPARE(rig.launched().constLast().text, QStringLiteral("「空」没有可发送的命令"));
        QCOMPARE(rig.f.sentSince(mark), QStringList());
    }

    // The paths are the requests that may follow once the question is up, although accept() is
    // called at the end in every case.
    void onlyAnAcceptedQuestionActs_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("paths"); // requested after the question, in order
        QTest::newRow("declined") << "decline" << QStringList();
        QTest::newRow("row rebuilt away") << "rebuild" << QStringList{listPath};
        QTest::newRow("asked again")
            << "again" << QStringList{QStringLiteral("/tavo/tavoAi/startVesk")};
    }
    void onlyAnAcceptedQuestionActs()
    {
        QFETCH(QString, how);
        QFETCH(QStringList, paths);
        StoreRig rig;
        QVERIFY(rig.open(
            R"({"code":"200","result":{"records":[{"id":"1","name":"挂机","info":""}]}})"));
        rig.storePage()->toggles.at(1)->tap();
        QTRY_COMPARE(rig.storePage()->myScriptList->childCount(), 1);
        // Waits for the answer of the own tab's fetch, so that no late list rebuilds the row while
        // its question is open.
        QVERIFY(rig.settle(1));
        const qsizetype before = rig.store.requests().size();
        scripts::Confirmation *confirmation = rig.storePage()->confirmation;
        rowButton(rig.storePage()->myScriptList->child(0), QStringLiteral("删除"))->tap();
        QVERIFY(confirmation->pending());

        if (how == QLatin1String("decline")) {
            confirmation->reject();
        } else if (how == QLatin1String("rebuild")) {
            // A late list answer replaces the row the question was about.
            rig.storePage()->mySearchButton->tap();
            // The question falls with its row, so a later yes cannot delete a script that is no
            // longer the one shown.
            QTRY_VERIFY(!confirmation->pending());
        } else {
            // The second question takes the place of the first. Accepting starts the off-line run
            // and must not delete as well.
            rowButton(rig.storePage()->myScriptList->child(0), QStringLiteral("离线挂机"))->tap();
            QVERIFY(confirmation->question().contains(QStringLiteral("离线")));
        }
        // After a refusal or a rebuild nothing is pending, and accepting then has to do nothing.
        confirmation->accept();
        QVERIFY(!confirmation->pending());
        QVERIFY(confirmation->question().isEmpty());
        QTest::qWait(200);
        QStringList requested;
        for (qsizetype i = before; i < rig.store.requests().size(); ++i)
            requested.append(rig.store.requests().at(i).url.path());
        QCOMPARE(requested, paths);
    }

    // The password may be missing for two reasons, nothing stored or no store to ask. The player
    // sees the same notice for both.
    void offLineNeedsTheRememberedPassword_data()
    {
        QTest::addColumn<bool>("available");
        QTest::newRow("nothing remembered") << true;
        QTest::newRow("no secure store") << false;
    }
    void offLineNeedsTheRememberedPassword()
    {
        QFETCH(bool, available);
        StoreRig rig;
        QVERIFY(rig.open(
            R"({"code":"200","result":{"records":[{"id":"1","name":"挂机","info":""}]}})"));
        // Done after opening, because open() itself puts a password into the store.
        rig.f.credentials.clear();
        rig.f.credentials.setAvailable(available);
        rig.storePage()->toggles.at(1)->tap();
        QVERIFY(rig.store.waitForRequests(2));
        QTRY_COMPARE(rig.storePage()->myScriptList->childCount(), 1);
        rowButton(rig.storePage()->myScriptList->child(0), QStringLiteral("离线挂机"))->tap();
        rig.storePage()->confirmation->accept();
        // Written out instead of using notices(), because this title has no colon.
        const QList<ui::Notification> expected{
            {QStringLiteral("通知"), QStringLiteral("没有保存的密码，请重新登录后再试！")}};
        QTRY_COMPARE(rig.launched(), expected);
        QTest::qWait(100);
        // The opening fetch and the own tab's fetch make two; no start request may follow without
        // a password.
        QCOMPARE(rig.store.requests().size(), 2);
    }

    void addPostsTheFieldsAsTyped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("cmds");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("shown");
        // The commands hold a line break, a semicolon and a hash, and all of them must arrive as
        // typed.
        QTest::newRow("typed") << "练 功&"
                               << "说明=1+1"
                               << "dazuo;\nlook #1" << QByteArray(R"({"code":"200"})")
                               << "添加成功！";
        // Empty fields are posted as well. The client does not check them; the server's message is
        // what the player reads.
        QTest::newRow("empty") << ""
                               << ""
                               << "" << QByteArray(R"({"code":"400","message":"脚本名称不能为空"})")
                               << "脚本名称不能为空";
        QTest::newRow("refused") << "练功"
                                 << "每天"
                                 << "dazuo"
                                 << QByteArray(R"({"code":"409","message":"名称已被占用"})")
                                 << "名称已被占用";
        QTest::newRow("not JSON") << "练功"
                                  << "每天"
                                  << "dazuo" << QByteArray("<html>502</html>")
                                  << "服务器的回答无法识别，请稍后再试。";
    }
    void addPostsTheFieldsAsTyped()
    {
        QFETCH(QString, name);
        QFETCH(QString, info);
        QFETCH(QString, cmds);
        QFETCH(QByteArray, answer);
        QFETCH(QString, shown);
        StoreRig rig;
        QVERIFY(rig.open());
        // The opening fetch is settled first, so the next request counted is the one from the
        // form.
        QVERIFY(rig.settle(0));
        rig.storePage()->toggles.at(2)->tap();
        rig.store.setAnswer(QStringLiteral("/tavo/tavoAi/addVesk"), answer);
        rig.storePage()->addNameField->setText(name);
        rig.storePage()->addInfoField->setText(info);
        rig.storePage()->addCommandsField->setText(cmds);
        rig.storePage()->addButton->tap();
        QVERIFY(rig.settle(1));
        QCOMPARE(rig.last().method, QStringLiteral("POST"));
        QCOMPARE(rig.last().url.path(), QStringLiteral("/tavo/tavoAi/addVesk"));
        // A new script goes out with status 1, which makes it one of the player's own and not
        // shared.
        const FormParser::Fields expected{{"userName", userName},
                                          {"name", name},
                                          {"info", info},
                                          {"cmds", cmds},
                                          {"status", "1"}};
        QCOMPARE(FormParser::parse(rig.last().body), expected);
        QCOMPARE(rig.launched(), notices(shown));
        // A stored script clears the form for the next one; a refusal keeps what was typed.
        const bool added = shown == QStringLiteral("添加成功！");
        QCOMPARE(rig.storePage()->addNameField->text(), added ? QString() : name);
        QCOMPARE(rig.storePage()->addInfoField->text(), added ? QString() : info);
        QCOMPARE(rig.storePage()->addCommandsField->text(), added ? QString() : cmds);
        // No list is fetched afterwards.
        QCOMPARE(rig.store.requests().size(), 2);
    }

    // Answers are applied as they arrive, with no regard to the order of the requests: the older
    // request, answered last, replaces the newer rows.
    void theLastAnswerToArriveWins()
    {
        HeldHttpServer held;
        ClientFixture f;
        f.useServer(held.base(), f.server.wsBase());
        QVERIFY(f.start());
        f.client->clientRoot()->infoMessage()->openScriptStore();
        // In this setup the store page is the second popup.
        auto *ai = f.client->popups()->child(1)->component<scripts::ScriptStorePage>();
        QTRY_COMPARE(held.count(), 1);
        ai->searchField->setText(QStringLiteral("乙"));
        ai->searchButton->tap();
        // Both requests are open now, and their order in the held list is settled before either is
        // answered.
        QTRY_COMPARE(held.count(), 2);
        // These are the UTF-8 bytes of 乙, percent-encoded, which proves that number 1 is the
        // search and number 0 the opening fetch.
        QVERIFY(held.target(1).contains(QStringLiteral("%E4%B9%99")));

        held.answer(1, listAnswer({QStringLiteral("乙")}));
        QTRY_COMPARE(rowNames(ai->allScriptList), QStringList{QStringLiteral("乙")});
        held.answer(0, listAnswer({QStringLiteral("甲"), QStringLiteral("丙")}));
        QTRY_COMPARE(rowNames(ai->allScriptList),
                     (QStringList{QStringLiteral("甲"), QStringLiteral("丙")}));
    }

    // The page goes while its request is open, and the late answer must neither reach it nor raise
    // a notice.
    void answerAfterThePageClosedIsDropped()
    {
        HeldHttpServer held;
        ClientFixture f;
        f.useServer(held.base(), f.server.wsBase());
        QVERIFY(f.start());
        f.client->clientRoot()->infoMessage()->openScriptStore();
        QPointer<ui::Node> page = f.client->popups()->child(1);
        QTRY_COMPARE(held.count(), 1);
        qobject_cast<ui::Button *>(page->child(2))->tap();
        // The page is destroyed within the tap itself, so no waiting is needed.
        QVERIFY(page.isNull());
        // A refusal is used because it would raise a notice if the page were still there; a good
        // list would leave nothing to observe.
        held.answer(0, R"({"code":"500"})");
        QTest::qWait(150);
        QVERIFY(f.client->notifier()->launched().isEmpty());
    }
};

QTEST_MAIN(TestScripts)
#include "tst_scripts.moc"
