// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DemoClient.h"
#include "DemoServer.h"
#include "Game.h"
#include "IdNumber.h"
#include "World.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>

#include <memory>

using demo::DemoServer;

using namespace demotest;

// Drives a real DemoServer over loopback HTTP and WebSocket and compares its answers with fixed
// codes and Chinese messages. Qt Test calls init() and cleanup() around every test function and
// every data row, so each row starts with an empty database and its own server. HTTP requests go
// through post(), while enter() chains the HTTP login, the WebSocket login and character creation
// for tests that need a player in play. The check-character and world-file tests skip the network
// and call the parsing code directly.
class TestDemoServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void login_data();
    void login();
    void passwordsAreStoredHashed();
    void identity_data();
    void identity();
    void checkCharacters_data();
    void checkCharacters();
    void creation_data();
    void creation();
    void roomRunStartsWithNameAndMovesFollowExits();
    void playersSeeEachOtherAndChat();
    void sparringRunsToAnEnd();
    void badFramesNeverBreakTheServer_data();
    void badFramesNeverBreakTheServer();
    void badWorldFilesAreRejected_data();
    void badWorldFilesAreRejected();

private:
    // Returns the JSON body whatever the HTTP status is. On a timeout or a body that is no JSON
    // object the result is an empty object, so the caller's comparison of "code" fails.
    QJsonObject post(const QString &pathAndQuery, const QByteArray &body,
                     const QByteArray &authorization = {}, int *status = nullptr);
    // Logs in over HTTP and WebSocket and creates a character; the player is then in play.
    std::unique_ptr<Player> enter(const QString &user, const QString &name);

    // Declared before m_server, so even plain destruction stops the server before its directory is
    // removed.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DemoServer> m_server;
    QNetworkAccessManager m_http;
};

void TestDemoServer::initTestCase()
{
    // Points QStandardPaths at test locations, so code that asks it for a path does not touch the
    // real settings or data of whoever runs the tests.
    QStandardPaths::setTestModeEnabled(true);
}

void TestDemoServer::init()
{
    // A new directory for each row means no account survives from the row before. The login and
    // creation tests rely on this, because they reuse user names and expect the first login to
    // register them.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QString error;
    // The second argument is the code that identity_data() sends after "APPCODE "; the two must be
    // changed together.
    m_server = demotest::startServer(m_dir->path(),
                                     QStringLiteral("0123456789abcdef0123456789abcdef"), &error);
    QVERIFY2(m_server, qPrintable(error));
    // Rounds of 5 ms let a whole fight finish well within the 10 seconds that
    // sparringRunsToAnEnd() waits.
    m_server->game()->setFightRoundMs(5);
}

void TestDemoServer::cleanup()
{
    // The server goes first, because it keeps its database inside the directory that the next line
    // deletes.
    m_server.reset();
    m_dir.reset();
}

QJsonObject TestDemoServer::post(const QString &pathAndQuery, const QByteArray &body,
                                 const QByteArray &authorization, int *status)
{
    // StrictMode makes a badly encoded URL invalid instead of repairing it quietly, so callers
    // must pass path and query already percent-encoded, as identity() does with enc().
    QNetworkRequest request(
        QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server->port()) + pathAndQuery,
             QUrl::StrictMode));
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    // Leaving the argument empty sends no Authorization header at all, which is the case the "no
    // header" row needs.
    if (!authorization.isEmpty())
        request.setRawHeader("Authorization", authorization);
    // The reply is owned here rather than by the access manager. The spy is declared after it and
    // so is destroyed first.
    std::unique_ptr<QNetworkReply> reply(m_http.post(request, body));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    // The wait runs the event loop that both the client and an in-process server depend on. After
    // 5 seconds without an answer, status is left as the caller set it.
    if (!finished.wait(5000))
        return {};
    if (status)
        *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return QJsonDocument::fromJson(reply->readAll()).object();
}

// Returns null if any of the three steps fails, so callers must verify the pointer before using
// it. The user name must be new to the server or have the password "pw", and must not have a
// character yet, since the login has to answer 202.
std::unique_ptr<Player> TestDemoServer::enter(const QString &user, const QString &name)
{
    if (post(QStringLiteral("/tavo/login/login"), loginBody(user, QStringLiteral("pw")))
            .value(QLatin1String("code")) != QLatin1String("200"))
        return {};
    auto p = std::make_unique<Player>();
    // 202 means the login was accepted but the account has no character. With a character already
    // stored the answer would be 203, as the end of creation() shows.
    if (!p->open(m_server->port(), user) || p->command(user + kCheck + "pw", "202") < 0)
        return {};
    // 203 puts the player in play. The four attributes 13, 30, 24 and 13 add up to 80, the total
    // that creation_data() treats as valid.
    if (p->command(name + kCheck + "1✔13✔30✔24✔13✔1✔a@b.c✔m", "203") < 0)
        return {};
    return p;
}

void TestDemoServer::login_data()
{
    // Each row is a pair of requests: the first may register the account, and the second is the
    // one whose code and message are judged.
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QString>("firstCode");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");

    // The & and + are chosen because a form body gives them a meaning of their own: & separates
    // fields and a raw + stands for a blank.
    const QString user = QStringLiteral("张三&李四+王五");
    const QString password = QStringLiteral("密&码+ x=1");
    QTest::newRow("the same password again")
        << loginBody(user, password) << "200" << loginBody(user, password) << "200"
        << "";
    // The two passwords differ only in the last character, after the &. A server that decoded the
    // body before splitting it would cut both to "密" and accept the second one.
    QTest::newRow("a wrong password") << loginBody(user, password) << "200"
                                      << loginBody(user, QStringLiteral("密&码+ x=2")) << "400"
                                      << "密码错误";
    // If the encoded plus were decoded twice, it would become a blank, both passwords would read
    // "a b", and the second login would wrongly succeed.
    QTest::newRow("%2B is a plus, not a blank") << loginBody(user, QStringLiteral("a+b")) << "200"
                                                << loginBody(user, QStringLiteral("a b")) << "400"
                                                << "密码错误";
    QTest::newRow("a raw + is a blank")
        << QByteArray("userName=li+si&passWord=a+b") << "200"
        << loginBody(QStringLiteral("li si"), QStringLiteral("a b")) << "200"
        << "";
    QTest::newRow("an empty user name")
        << loginBody(QString(), password) << "400" << loginBody(QString(), password) << "400"
        << "用户名不能为空";
}

void TestDemoServer::login()
{
    QFETCH(QByteArray, first);
    QFETCH(QString, firstCode);
    QFETCH(QByteArray, second);
    QFETCH(QString, code);
    QFETCH(QString, message);

    // There is no separate sign-up request: on the empty database, the first login with an unknown
    // name creates the account.
    const QJsonObject registered = post(QStringLiteral("/tavo/login/login"), first);
    QCOMPARE(registered.value(QLatin1String("code")).toString(), firstCode);
    const QJsonObject answer = post(QStringLiteral("/tavo/login/login"), second);
    QCOMPARE(answer.value(QLatin1String("code")).toString(), code);
    QCOMPARE(answer.value(QLatin1String("message")).toString(), message);
}

// Gives two accounts the same password, stops the server, then looks at the database twice: as raw
// bytes for the clear text, and through SQL for the form of the hashes.
void TestDemoServer::passwordsAreStoredHashed()
{
    const QString password = QStringLiteral("秘密-open-sesame");
    QCOMPARE(post(QStringLiteral("/tavo/login/login"), loginBody(QStringLiteral("a"), password))
                 .value(QLatin1String("code")),
             QStringLiteral("200"));
    QCOMPARE(post(QStringLiteral("/tavo/login/login"), loginBody(QStringLiteral("b"), password))
                 .value(QLatin1String("code")),
             QStringLiteral("200"));
    // Stopping the server closes its database before the files are read from outside.
    m_server.reset();
    QByteArray stored;
    // With SQLite's write-ahead log, recent rows can sit in the -wal file instead of the main one.
    // That file may also be gone after a clean close, so a failed open is simply skipped.
    for (const char *suffix : {"", "-wal"}) {
        QFile file(m_dir->filePath(QStringLiteral("jianghu-demo.sqlite") + QLatin1String(suffix)));
        if (file.open(QIODevice::ReadOnly))
            stored += file.readAll();
    }
    // Without this check, the search below would also pass if neither file could be read.
    QVERIFY(!stored.isEmpty());
    QVERIFY(!stored.contains(password.toUtf8()));
    QStringList hashes;
    {
        // A named connection keeps this one apart from Qt's default connection. The braces around
        // it matter: the query and the database handle must be destroyed before removeDatabase(),
        // or Qt warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "peek");
        db.setDatabaseName(m_dir->filePath(QStringLiteral("jianghu-demo.sqlite")));
        QVERIFY(db.open());
        QSqlQuery q(QStringLiteral("SELECT hash FROM accounts ORDER BY user"), db);
        while (q.next())
            hashes << q.value(0).toString();
    }
    QSqlDatabase::removeDatabase("peek");
    QCOMPARE(hashes.size(), 2);
    // Same password, different salt, different hash.
    QVERIFY(hashes.at(0) != hashes.at(1));
    // argon2id with the parameters the server states, each with a salt of its own.
    for (const QString &hash : std::as_const(hashes))
        QVERIFY2(hash.startsWith(QLatin1String("$argon2id$v=19$m=19456,t=2,p=1$")),
                 qPrintable(hash));
    // The string begins with $, so part 0 is empty, 1 is "argon2id", 2 the version, 3 the
    // parameters, 4 the salt and 5 the hash. Comparing part 4 shows that the salts themselves
    // differ.
    QVERIFY(hashes.at(0).section(u'$', 4, 4) != hashes.at(1).section(u'$', 4, 4));
}

// An answered check always has HTTP status 200 and code "0" in these rows; whether the person
// matched is told by res, "1" for yes and "2" for no. Only a bad authorization changes the status,
// to 401.
void TestDemoServer::identity_data()
{
    QTest::addColumn<QByteArray>("authorization");
    QTest::addColumn<QString>("idcard");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("res");
    QTest::addColumn<QString>("birthday");
    QTest::addColumn<QString>("message");

    const QByteArray good = "APPCODE 0123456789abcdef0123456789abcdef";
    // Characters 7 to 14 of the number are the birth date, here 19900307. The blank inside the
    // name does not prevent a match.
    QTest::newRow("match") << good << "110101199003071233"
                           << "张 三" << 200 << "0"
                           << "1"
                           << "19900307"
                           << "一致";
    QTest::newRow("check character X") << good << "11010519491231002X"
                                       << "李四" << 200 << "0"
                                       << "1"
                                       << "19491231"
                                       << "一致";
    // The same number as the row above with a small x, which must count as the check character X.
    QTest::newRow("lower-case x") << good << "11010519491231002x"
                                  << "李四" << 200 << "0"
                                  << "1"
                                  << "19491231"
                                  << "一致";
    // The number is valid and the name is a single blank, so this row shows that a name of blanks
    // counts as empty.
    QTest::newRow("no name") << good << "110101199003071233"
                             << " " << 200 << "0"
                             << "2"
                             << ""
                             << "姓名不能为空";
    // The first 17 digits call for 3 as the last one (sum 174, remainder 9), so 4 must be refused.
    QTest::newRow("wrong check digit") << good << "110101199003071234"
                                       << "张三" << 200 << "0"
                                       << "2"
                                       << ""
                                       << "身份证号码校验位不正确";
    QTest::newRow("X where a digit belongs") << good << "110101199003071X33"
                                             << "张三" << 200 << "0"
                                             << "2"
                                             << ""
                                             << "身份证号码前17位只能是数字";
    // Qt's QChar::isDigit() accepts these characters as digits and there are 18 of them, so only a
    // test for the plain range 0 to 9 turns them away.
    QTest::newRow("full-width digits") << good << "１１０１０１１９９００３０７１２３３"
                                       << "张三" << 200 << "0"
                                       << "2"
                                       << ""
                                       << "身份证号码前17位只能是数字";
    QTest::newRow("last character") << good << "11010119900307123Y"
                                    << "张三" << 200 << "0"
                                    << "2"
                                    << ""
                                    << "身份证号码最后一位只能是数字或X";
    // The last digit is wrong too: these 17 digits sum to 181, remainder 5, which calls for 7 and
    // not 4. Expecting the date message therefore fixes the order, date before check character.
    // The next two rows also end in a digit that does not fit.
    QTest::newRow("month 13") << good << "110101199013071234"
                              << "张三" << 200 << "0"
                              << "2"
                              << ""
                              << "身份证号码中的出生日期无效";
    QTest::newRow("30 February") << good << "110101199002301234"
                                 << "张三" << 200 << "0"
                                 << "2"
                                 << ""
                                 << "身份证号码中的出生日期无效";
    QTest::newRow("born in the future") << good << "110101299901011234"
                                        << "张三" << 200 << "0"
                                        << "2"
                                        << ""
                                        << "身份证号码中的出生日期无效";
    QTest::newRow("17 characters") << good << "11010119900307123"
                                   << "张三" << 200 << "0"
                                   << "2"
                                   << ""
                                   << "身份证号码应为18位";
    // Only the last character differs from the accepted code, so the whole value has to be
    // compared.
    QTest::newRow("wrong code") << QByteArray("APPCODE 0123456789abcdef0123456789abcdee")
                                << "110101199003071233"
                                << "张三" << 401 << "400"
                                << ""
                                << ""
                                << "APPCODE 无效";
    QTest::newRow("no header") << QByteArray() << "110101199003071233"
                               << "张三" << 401 << "400"
                               << ""
                               << ""
                               << "APPCODE 无效";
    QTest::newRow("the bundled demo code is replaced by the setting")
        << QByteArray("APPCODE demo-appcode-0000000000000000000") << "110101199003071233"
        << "张三" << 401 << "400"
        << ""
        << ""
        << "APPCODE 无效";
}

void TestDemoServer::identity()
{
    QFETCH(QByteArray, authorization);
    QFETCH(QString, idcard);
    QFETCH(QString, name);
    QFETCH(int, status);
    QFETCH(QString, code);
    QFETCH(QString, res);
    QFETCH(QString, birthday);
    QFETCH(QString, message);

    // Stays 0 if post() times out, which cannot be mistaken for a status in the table.
    int httpStatus = 0;
    const QJsonObject answer = post(QStringLiteral("/eid/check?idcard=") + enc(idcard) +
                                        QStringLiteral("&name=") + enc(name),
                                    {}, authorization, &httpStatus);
    QCOMPARE(httpStatus, status);
    QCOMPARE(answer.value(QLatin1String("code")).toString(), code);
    QCOMPARE(answer.value(QLatin1String("message")).toString(), message);
    // The 401 answers are expected to yield empty res and birthday; a missing result object gives
    // just that, because Qt turns it into an empty object.
    const QJsonObject result = answer.value(QLatin1String("result")).toObject();
    QCOMPARE(result.value(QLatin1String("res")).toString(), res);
    QCOMPARE(result.value(QLatin1String("birthday")).toString(), birthday);
}

void TestDemoServer::checkCharacters_data()
{
    QTest::addColumn<QString>("first17");
    QTest::addColumn<QString>("check");
    // Worked out by hand from the weights; the remainder mod 11 indexes "10X98765432".
    QTest::newRow("sum 174, remainder 9") << "11010119900307123"
                                          << "3";
    QTest::newRow("sum 167, remainder 2") << "11010519491231002"
                                          << "X";
    // The lowest possible sum, remainder 0, picks the first character of the table. Such a number
    // holds no valid date, so it can only be tested by calling checkCharacter() directly.
    QTest::newRow("sum 0") << "00000000000000000"
                           << "1";
    // 325 is 29 times 11 plus 6, and position 6, counted from 0, in the table is "6".
    QTest::newRow("sum 325, remainder 6") << "44030019980815281"
                                          << "6";
}

void TestDemoServer::checkCharacters()
{
    QFETCH(QString, first17);
    QFETCH(QString, check);
    QCOMPARE(QString(demo::IdNumber::checkCharacter(first17)), check);
}

// A valid frame has nine fields joined by ✔. The name comes first, the four attributes are fields
// 3 to 6, the temperament is field 7 and the sex is last.
void TestDemoServer::creation_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("code");

    QTest::newRow("default") << "小虾米✔1✔13✔30✔24✔13✔1✔a@b.c✔m"
                             << "203";
    // The upper limits that must still pass: twelve characters, which are 36 bytes in UTF-8, so
    // the length is not counted in bytes, and temperament 6. The attributes are the default ones
    // in another order, again 80.
    QTest::newRow("twelve characters, female") << "一二三四五六七八九十一二✔1✔24✔13✔30✔13✔6✔a@b.c✔f"
                                               << "203";
    QTest::newRow("thirteen characters") << "一二三四五六七八九十一二三✔1✔13✔30✔24✔13✔1✔m✔m"
                                         << "201";
    QTest::newRow("empty name") << "✔1✔13✔30✔24✔13✔1✔a@b.c✔m"
                                << "201";
    // 14 + 30 + 24 + 13 is 81, one more than allowed, while each value is within range.
    QTest::newRow("sum 81") << "虾米✔1✔14✔30✔24✔13✔1✔a@b.c✔m"
                            << "201";
    // 31 + 9 + 27 + 13 is still 80, so the refusal has to come from checking the values one by one
    // and not from the total.
    QTest::newRow("attribute 31") << "虾米✔1✔31✔9✔27✔13✔1✔a@b.c✔m"
                                  << "201";
    QTest::newRow("temperament 7") << "虾米✔1✔13✔30✔24✔13✔7✔a@b.c✔m"
                                   << "201";
    QTest::newRow("sex x") << "虾米✔1✔13✔30✔24✔13✔1✔a@b.c✔x"
                           << "201";
    // A lenient number parser reads "+13" as 13, which would make this frame valid; the fields
    // must be plain digits.
    QTest::newRow("signed number") << "虾米✔1✔+13✔30✔24✔13✔1✔a@b.c✔m"
                                   << "201";
    QTest::newRow("eight fields") << "虾米✔1✔13✔30✔24✔13✔1✔m"
                                  << "201";
    // Once logged in, a connection awaits a creation frame, so a repeated login is refused with
    // 201 instead of being answered with 202 again.
    QTest::newRow("the login frame again") << "u✔pw"
                                           << "201";
}

void TestDemoServer::creation()
{
    QFETCH(QString, frame);
    QFETCH(QString, code);

    QCOMPARE(post(QStringLiteral("/tavo/login/login"), loginBody("u", "pw")).value("code"),
             QStringLiteral("200"));
    Player p;
    QVERIFY(p.open(m_server->port(), QStringLiteral("u")));
    // A refused login answers 201, the same code as a refused creation, and leaves the connection
    // open: the correct password is sent over the same socket next.
    const int refused = p.command(QStringLiteral("u✔wrong"), QStringLiteral("201"));
    QVERIFY(refused >= 0);
    QCOMPARE(p.data(refused), QStringLiteral("登录失败"));
    QVERIFY(p.command(QStringLiteral("u✔pw"), QStringLiteral("202")) >= 0);
    const int answer = p.command(frame, code);
    QVERIFY(answer >= 0);
    if (code == QLatin1String("201")) {
        // A refusal must carry some text for the player; the wording is left open here.
        QVERIFY(!p.data(answer).isEmpty());
        // The player may try again.
        QVERIFY(p.command(QStringLiteral("虾米✔1✔13✔30✔24✔13✔1✔a@b.c✔m"), "203") >= 0);
    }

    // The character is kept: a new connection goes straight to play.
    Player again;
    QVERIFY(again.open(m_server->port(), QStringLiteral("u")));
    QVERIFY(again.command(QStringLiteral("u✔pw"), QStringLiteral("203")) >= 0);
}

void TestDemoServer::roomRunStartsWithNameAndMovesFollowExits()
{
    auto p = enter(QStringLiteral("walker"), QStringLiteral("行者"));
    QVERIFY(p);
    const int nav = p->command(QStringLiteral("mycmds"), QStringLiteral("new_navigation"));
    QVERIFY(nav >= 0);
    QCOMPARE(p->payload(nav).toArray().at(0)["cmds"].toString(), QStringLiteral("enterMap"));
    QVERIFY(p->command(QStringLiteral("enterMap"), QStringLiteral("enterMap")) >= 0);

    // Taken before sending, so that frames left from earlier commands cannot satisfy the wait. The
    // other tests use the same pattern.
    qsizetype from = p->received.size();
    p->socket.sendTextMessage(QStringLiteral("look"));
    // A frame with code "0" is plain text. Here it marks the end of what "look" sends, so the
    // frames from the mark up to it form one room description.
    const int text = p->waitFor(QStringLiteral("0"), from);
    QVERIFY(text >= 0);
    QStringList codes;
    for (qsizetype i = from; i <= text; ++i)
        codes << p->received.at(i)["code"].toString();
    QCOMPARE(codes.first(), QStringLiteral("mapName"));
    // The checks below count on fixed places: mapName at the mark, mapOut one after it,
    // mapOtherOut two after it.
    QCOMPARE(p->data(int(from)), QStringLiteral("中央广场"));
    QCOMPARE(codes.mid(1, 3), QStringList({"mapOut", "mapOtherOut", "mapInfo"}));
    QVERIFY(codes.contains(QStringLiteral("mapDataNpc")));
    const QJsonArray exits = p->payload(int(from) + 1).toArray();
    QCOMPARE(exits.size(), 4);
    QCOMPARE(exits.at(0)["cmd"].toString(), QStringLiteral("north"));
    QCOMPARE(exits.at(0)["name"].toString(), QStringLiteral("北大街"));
    // The list is sent even when it is empty; the frame must not be left out, or the order checked
    // above would shift.
    QCOMPARE(p->data(int(from) + 2), QStringLiteral("[]"));

    // An occupant's id leads to its description and its buttons.
    const int npc = p->command(QStringLiteral("look shuoshu"), QStringLiteral("0"));
    QVERIFY(npc >= 0);
    QVERIFY(p->text(npc).startsWith(QStringLiteral("说书先生")));
    QCOMPARE(p->received.at(npc)["data"].toArray().at(0)["cmd"].toString(),
             QStringLiteral("ask shuoshu"));
    // This character stands in the room that sparringRunsToAnEnd() walks to, so the answer shows
    // that occupants are looked up only in the player's own room.
    const int elsewhere = p->command(QStringLiteral("look peilian"), QStringLiteral("0"));
    QCOMPARE(p->text(elsewhere), QStringLiteral("你要看什么？"));

    from = p->received.size();
    const int moved = p->command(QStringLiteral("north"), QStringLiteral("mapName"));
    QVERIFY(moved >= 0);
    QCOMPARE(p->data(moved), QStringLiteral("北大街"));
    QVERIFY(p->sawText(QStringLiteral("你向北走去。"), from));

    // A direction without an exit and an unknown word get different answers, so the server has to
    // recognise direction words even where they lead nowhere.
    const int blocked = p->command(QStringLiteral("west"), QStringLiteral("0"));
    QCOMPARE(p->text(blocked), QStringLiteral("这个方向没有出路。"));
    const int unknown = p->command(QStringLiteral("dance wildly"), QStringLiteral("0"));
    QCOMPARE(p->text(unknown), QStringLiteral("什么？"));

    // An exit without a compass cell comes as an other exit and works as a command.
    const int tavern = p->command(QStringLiteral("east"), QStringLiteral("mapName"));
    QVERIFY(tavern >= 0);
    // The search starts at the mapName frame of the move, so the mapOtherOut of an earlier room
    // cannot match.
    const int inTavern = p->waitFor(QStringLiteral("mapOtherOut"), tavern);
    QVERIFY(inTavern >= 0);
    QCOMPARE(p->payload(inTavern).toArray().at(0)["cmd"].toString(), QStringLiteral("up"));
    const int upstairs = p->command(QStringLiteral("up"), QStringLiteral("mapName"));
    QCOMPARE(p->data(upstairs), QStringLiteral("醉仙楼二楼"));

    QVERIFY(p->command(QStringLiteral("returnHome"), QStringLiteral("returnHome")) >= 0);
}

void TestDemoServer::playersSeeEachOtherAndChat()
{
    // User names travel as one percent-encoded path segment.
    auto a = enter(QStringLiteral("a/甲 1"), QStringLiteral("阿甲"));
    // The name contains a literal %2F. Decoding the path segment twice would turn it into a slash,
    // and the login would then be for another user.
    auto b = enter(QStringLiteral("b+乙%2F"), QStringLiteral("阿乙"));
    QVERIFY(a && b);

    // Both start on the square: b's look lists a.
    qsizetype from = b->received.size();
    b->socket.sendTextMessage(QStringLiteral("look"));
    QVERIFY(b->waitFor(QStringLiteral("0"), from) >= 0);
    bool listed = false;
    for (qsizetype i = from; i < b->received.size(); ++i) {
        if (b->received.at(i)["code"] == QLatin1String("mapDataUser"))
            listed =
                b->payload(int(i)).toArray().at(0)["name"].toString() == QStringLiteral("阿甲");
    }
    QVERIFY(listed);

    // The mark is set before the other player moves, because the "remove" frame reaches this
    // client unasked and could arrive before a later mark.
    from = b->received.size();
    a->socket.sendTextMessage(QStringLiteral("north"));
    const int removed = b->waitFor(QStringLiteral("remove"), from);
    QVERIFY(removed >= 0);
    // A player's id is "@" followed by the user name, not by the character's name.
    QCOMPARE(b->data(removed), QStringLiteral("@a/甲 1"));

    from = b->received.size();
    // The & and the quotes must arrive unchanged, so the text may be escaped for JSON but not for
    // HTML.
    a->socket.sendTextMessage(QStringLiteral("chat 大家好 & \"你好\""));
    const int chat = b->waitFor(QStringLiteral("messageInfo"), from);
    QVERIFY(chat >= 0);
    const QJsonObject line = b->payload(chat).toObject();
    QCOMPARE(line["id"].toString(), QStringLiteral("@a/甲 1"));
    QCOMPARE(line["changleName"].toString(), QStringLiteral("【闲聊】"));
    QCOMPARE(line["nickName"].toString(), QStringLiteral("阿甲"));
    QCOMPARE(line["message"].toString(), QStringLiteral("大家好 & \"你好\""));

    // Tapping the sender looks at that player.
    const int looked = b->command(QStringLiteral("look @a/甲 1"), QStringLiteral("0"));
    QVERIFY(b->text(looked).contains(QStringLiteral("阿甲")));
}

void TestDemoServer::sparringRunsToAnEnd()
{
    auto p = enter(QStringLiteral("fighter"), QStringLiteral("武痴"));
    QVERIFY(p);
    // The way from the square to the sparring partner. Each step waits for the new room's mapName
    // before the next is sent.
    for (const char *step : {"east", "enter", "north"})
        QVERIFY(p->command(QString::fromLatin1(step), QStringLiteral("mapName")) >= 0);
    const qsizetype from = p->received.size();
    p->socket.sendTextMessage(QStringLiteral("fight peilian"));
    const int end = p->waitFor(QStringLiteral("fight_end"), from, 10000);
    QVERIFY(end >= 0);
    QStringList codes;
    for (qsizetype i = from; i <= end; ++i)
        codes << p->received.at(i)["code"].toString();
    // The opening order is fixed: fight_start, then fight_object with the list of fighters, in
    // which the opponent comes first.
    QCOMPARE(codes.first(), QStringLiteral("fight_start"));
    QCOMPARE(codes.at(1), QStringLiteral("fight_object"));
    const QJsonArray fighters = p->payload(int(from) + 1).toArray();
    QCOMPARE(fighters.at(0)["id"].toString(), QStringLiteral("peilian"));
    QCOMPARE(fighters.at(0)["status"].toInt(), 1);
    QVERIFY(codes.contains(QStringLiteral("fight_skill")));
    // Searching from the fight_end frame and asking for a later index shows that the hit points
    // are sent after the fight, and also rules out the negative result of a failed wait.
    QVERIFY(p->waitFor(QStringLiteral("hp"), end) > end);
    // Back in the room, moving works again.
    QVERIFY(p->command(QStringLiteral("south"), QStringLiteral("mapName")) >= 0);
}

void TestDemoServer::badFramesNeverBreakTheServer_data()
{
    QTest::addColumn<QString>("frame");
    // True for a frame that must cost the sender the connection, false for one the server must
    // survive with the connection still usable.
    QTest::addColumn<bool>("closes");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("only separators") << "✔✔✔✔✔✔✔✔✔✔" << false;
    QTest::newRow("look at nothing") << "look " << false;
    QTest::newRow("long id") << "look " + QString(4000, QLatin1Char('x')) << false;
    QTest::newRow("json") << R"({"code":"203"})" << false;
    // QStringLiteral takes its length from the literal, so the text does not end at the NUL and
    // the control characters after it are sent too.
    QTest::newRow("control characters") << QStringLiteral("chat \u0000\u0001\r\n") << false;
    QTest::newRow("perform outside a fight") << "perform changquan" << false;
    QTest::newRow("exit of another room") << "northup" << false;
    // 20000 characters of three bytes each make 60000 bytes in UTF-8. The "long id" row, with 4005
    // characters, must still be tolerated.
    QTest::newRow("too big") << QString(20000, QChar(0x6c5f)) << true;
}

void TestDemoServer::badFramesNeverBreakTheServer()
{
    QFETCH(QString, frame);
    QFETCH(bool, closes);
    QCOMPARE(post(QStringLiteral("/tavo/login/login"), loginBody("x", "pw")).value("code"),
             QStringLiteral("200"));
    // The same frame at every stage: before the login, during creation, in play.
    Player early;
    QVERIFY(early.open(m_server->port(), QStringLiteral("x")));
    // Set up before the first frame is sent, so that a quick disconnect is counted as well.
    QSignalSpy closed(&early.socket, &QWebSocket::disconnected);
    early.socket.sendTextMessage(frame);
    // Sent as a binary message too, a type that the normal dialogue in these tests does not use.
    early.socket.sendBinaryMessage(frame.toUtf8());
    if (closes) {
        QVERIFY(closed.wait(5000));
        // This is WebSocket close code 1009, which tells the client that the message was too
        // large.
        QCOMPARE(early.socket.closeCode(), QWebSocketProtocol::CloseCodeTooMuchData);
    } else {
        // The login must still answer 202, so a bad frame before it neither logs the user in nor
        // blocks the connection. The same idea is repeated with 203 during creation and with
        // "look" in play.
        QVERIFY(early.command(QStringLiteral("x✔pw"), QStringLiteral("202")) >= 0);
        early.socket.sendTextMessage(frame);
        QVERIFY(early.command(QStringLiteral("虾✔1✔13✔30✔24✔13✔1✔a@b.c✔m"), "203") >= 0);
        early.socket.sendTextMessage(frame);
        QVERIFY(early.command(QStringLiteral("look"), QStringLiteral("mapName")) >= 0);
        QCOMPARE(closed.size(), 0);
    }

    // The server still serves everybody else.
    auto other = enter(QStringLiteral("y"), QStringLiteral("路人"));
    QVERIFY(other);
    QVERIFY(other->command(QStringLiteral("look"), QStringLiteral("mapName")) >= 0);
}

void TestDemoServer::badWorldFilesAreRejected_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("error");
    // A complete room whose only exit leads back to itself, so a world made of this one room has
    // no dangling exits. The rows reuse it so that just one thing is wrong in each.
    const QByteArray room =
        R"({"id":"a","name":"甲","desc":"d","exits":[{"cmd":"north","to":"a"}]})";
    QTest::newRow("not json") << QByteArray("{rooms:") << "not a JSON object";
    QTest::newRow("no rooms") << QByteArray(R"({"start":"a","rooms":[]})") << "\"rooms\"";
    QTest::newRow("unknown start")
        << QByteArray(R"({"start":"b","rooms":[)" + room + "]}") << "start room \"b\"";
    QTest::newRow("dangling exit")
        << QByteArray(
               R"({"start":"a","rooms":[{"id":"a","name":"甲","desc":"d","exits":[{"cmd":"east","to":"zz"}]}]})")
        << "unknown room \"zz\"";
    // The message must name both the npc and the missing field, so that whoever edits the world
    // file can find the place.
    QTest::newRow("npc without a name")
        << QByteArray(R"({"start":"a","rooms":[)" + room +
                      R"(],"npcs":[{"id":"n","room":"a","desc":"d"}]})")
        << "npc \"n\": \"name\"";
    // Shows that the shared room is accepted by itself; otherwise the rows built on it could fail
    // for a reason other than the one they name.
    QTest::newRow("valid") << QByteArray(R"({"start":"a","rooms":[)" + room + "]}") << "";
}

void TestDemoServer::badWorldFilesAreRejected()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, error);
    QString message;
    const auto world = demo::World::fromJson(json, &message);
    // A row with no expected error is one that must load; every other row must yield no world.
    QCOMPARE(world.has_value(), error.isEmpty());
    QVERIFY2(message.contains(error), qPrintable(message));
}

// Creates a QCoreApplication without any GUI, so the tests run on machines with no display while
// sockets and timers still get their event loop.
QTEST_GUILESS_MAIN(TestDemoServer)
#include "tst_demoserver.moc"
