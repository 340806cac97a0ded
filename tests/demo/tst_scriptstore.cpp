// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DemoClient.h"
#include "DemoServer.h"
#include "PasswordHash.h"
#include "ScriptApi.h"
#include "ScriptStore.h"
#include "ScriptWriteQuota.h"
#include "ServerSettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using demo::DemoServer;
using demo::ScriptStore;

namespace {

// Everything except letters, digits and "-._~" becomes %XX of its UTF-8 bytes, so a name such as
// "a&b #c" travels as "a%26b%20%23c" and cannot break up the query or form it is put into. One
// Chinese character takes nine bytes.
QByteArray enc(const QString &s)
{
    return QUrl::toPercentEncoding(s);
}

// Builds a form body in the order of the given pairs: {{"status", "0"}, {"id", "7"}} gives
// "status=0&id=7". Names and values both go through enc(), so the joining "&" and "=" are the only
// raw ones.
QByteArray form(const QList<QPair<QString, QString>> &fields)
{
    QByteArray out;
    // An empty `out` marks the first field, which gets no "&" before it.
    for (const auto &[name, value] : fields)
        out += (out.isEmpty() ? "" : "&") + enc(name) + '=' + enc(value);
    return out;
}

// A missing "result" or "records" turns into an empty object or array, so a refused request and an
// empty list both give an empty QStringList. A test that has to tell them apart must also look at
// "code".
QStringList names(const QJsonObject &answer)
{
    QStringList found;
    const QJsonArray records =
        answer.value(QLatin1String("result")).toObject().value(QLatin1String("records")).toArray();
    for (const QJsonValue &r : records)
        found.append(r.toObject().value(QLatin1String("name")).toString());
    return found;
}

} // namespace

// The demo server's script store over real HTTP.
class TestScriptStore : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first init(), so that standard paths already point at Qt's test
    // locations when the first server starts.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Qt Test calls this before each test function and again for each data row, so every row
    // starts with its own directory and server, holding the accounts alice and bob and no scripts.
    // The directory has to exist first because startServer() uses its path. m_tokens is not
    // emptied here; logIn() replaces the entries of alice and bob.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(startServer());
        logIn();
    }
    // The server goes first because its database lies in the directory, which QTemporaryDir
    // deletes when it is destroyed. Resetting a pointer that a test has already left null does
    // nothing.
    void cleanup()
    {
        m_server.reset();
        m_dir.reset();
    }

    // The rows pin down the rule that an asterisk is a wildcard at the start or end of a pattern
    // only, and that a pattern without one must equal the whole name.
    void patterns_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("match");
        QTest::newRow("two asterisks match all") << "**"
                                                 << "练剑" << true;
        // A lone asterisk is first and last character at once; it still has to count as a wildcard
        // and not as the literal name "*".
        QTest::newRow("one asterisk matches all") << "*"
                                                  << "练剑" << true;
        QTest::newRow("substring") << "*剑*"
                                   << "华山剑法" << true;
        QTest::newRow("no substring") << "*刀*"
                                      << "华山剑法" << false;
        QTest::newRow("case-insensitive") << "*SWORD*"
                                          << "my sword" << true;
        QTest::newRow("prefix") << "华山*"
                                << "华山剑法" << true;
        QTest::newRow("not a prefix") << "剑*"
                                      << "华山剑法" << false;
        QTest::newRow("suffix") << "*剑法"
                                << "华山剑法" << true;
        QTest::newRow("exact") << "练剑"
                               << "练剑" << true;
        QTest::newRow("exact only") << "练"
                                    << "练剑" << false;
        // The outer two asterisks are the wildcards, which leaves one literal asterisk to look
        // for: "a*b" contains it, "ab" in the next row does not.
        QTest::newRow("literal asterisk between") << "***"
                                                  << "a*b" << true;
        QTest::newRow("literal asterisk missing") << "***"
                                                  << "ab" << false;
    }
    // Calls the matcher directly, without HTTP. Pattern and name are both QString, so swapping the
    // arguments would compile and silently change what is tested.
    void patterns()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, name);
        QFETCH(bool, match);
        QCOMPARE(ScriptStore::matches(pattern, name), match);
    }

    // `found` is compared as an ordered list, so the "empty" row also fixes the order of the
    // answer: the scripts come in the order they were added.
    void sharedListSearchesBetweenTheAsterisks_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("empty") << "" << QStringList{"练剑", "a&b #c", "Sword 1"};
        QTest::newRow("substring") << "剑" << QStringList{"练剑"};
        // Sent unescaped, the "&" would end the name parameter and the "#" would start a URL
        // fragment, so this row depends on enc() as well as on the server's decoding.
        QTest::newRow("ampersand, blank and hash") << "&b #" << QStringList{"a&b #c"};
        QTest::newRow("case") << "sword" << QStringList{"Sword 1"};
        QTest::newRow("nothing") << "刀" << QStringList{};
    }
    // Alice shares three scripts and bob searches them, which shows that the shared list reaches
    // across accounts.
    void sharedListSearchesBetweenTheAsterisks()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, found);
        for (const char *name : {"练剑", "a&b #c", "Sword 1"})
            share(addScript("alice", QString::fromUtf8(name)), "alice");
        // This private script contains "剑" too. If private scripts leaked into the shared list,
        // the "substring" and "empty" rows would find one name too many.
        addScript("alice", QStringLiteral("私有的剑"));
        // The asterisks stay outside enc() as the wildcards around the search text; an empty
        // search therefore sends "**". Status 0 asks for the shared list.
        const QJsonObject answer =
            get("/tavo/tavoAi/list?name=*" + enc(search) + "*&status=0", "bob");
        QCOMPARE(answer.value(QLatin1String("code")), QJsonValue("200"));
        QCOMPARE(names(answer), found);
        const QJsonObject result = answer.value(QLatin1String("result")).toObject();
        QCOMPARE(result.value(QLatin1String("total")).toInt(), found.size());
        // The row that finds nothing has no first record to look at.
        if (!found.isEmpty()) {
            const QJsonObject record =
                result.value(QLatin1String("records")).toArray().first().toObject();
            // The record names the script's owner, not bob, who asked for the list.
            QCOMPARE(record.value(QLatin1String("userName")), QJsonValue("alice"));
            QCOMPARE(record.value(QLatin1String("status")).toInt(), 0);
            // The line break between the two commands must survive the trip through the form,
            // where it is sent as %0A, and back through JSON.
            QCOMPARE(record.value(QLatin1String("cmds")), QJsonValue("look\ndazuo"));
            QVERIFY(!record.value(QLatin1String("id")).toString().isEmpty());
        }
    }

    // Status 1 selects the private scripts of the logged-in user. Alice's second script is shared
    // at once and so must be missing from her own list, and neither user may see the other's.
    void ownListHoldsOnlyTheUsersPrivateScripts()
    {
        addScript("alice", QStringLiteral("甲"));
        share(addScript("alice", QStringLiteral("乙")), "alice");
        addScript("bob", QStringLiteral("丙"));
        QCOMPARE(names(get("/tavo/tavoAi/list?name=**&status=1&userName=alice", "alice")),
                 QStringList{"甲"});
        QCOMPARE(names(get("/tavo/tavoAi/list?name=**&status=1&userName=bob", "bob")),
                 QStringList{"丙"});
        // The token says whose list it is; naming somebody else is refused.
        QCOMPARE(names(get("/tavo/tavoAi/list?name=**&status=1", "bob")), QStringList{"丙"});
        // Bob's token together with alice's name has to give an error, not an empty list and not
        // bob's own scripts.
        const QJsonObject spying = get("/tavo/tavoAi/list?name=**&status=1&userName=alice", "bob");
        QCOMPARE(spying.value(QLatin1String("code")), QJsonValue("400"));
        QCOMPARE(spying.value(QLatin1String("message")), QJsonValue("用户名与登录不符"));
        // A status other than 0 or 1 is refused and not taken for one of the two lists.
        QCOMPARE(get("/tavo/tavoAi/list?name=**&status=7", "alice").value(QLatin1String("code")),
                 QJsonValue("400"));
    }

    // `user` is what the form claims; the token is alice's in every row. `code` is the string
    // inside the JSON answer, not the HTTP status.
    void addChecksItsFields_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cmds");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("accepted") << "alice"
                                  << "挂机"
                                  << "dazuo"
                                  << "200"
                                  << "添加成功";
        QTest::newRow("empty name") << "alice"
                                    << ""
                                    << "dazuo"
                                    << "400"
                                    << "脚本名称不能为空";
        // A name of nothing but blanks gets the same answer as an empty one.
        QTest::newRow("blank name") << "alice"
                                    << "  "
                                    << "dazuo"
                                    << "400"
                                    << "脚本名称不能为空";
        QTest::newRow("empty commands") << "alice"
                                        << "挂机"
                                        << ""
                                        << "400"
                                        << "指令不能为空";
        // The form names bob while the token belongs to alice, so the fields are fine and the
        // mismatch alone causes the refusal.
        QTest::newRow("somebody else's name") << "bob"
                                              << "挂机"
                                              << "dazuo"
                                              << "400"
                                              << "用户名与登录不符";
        QTest::newRow("name too long") << "alice" << QString(33, u'剑') << "dazuo"
                                       << "400"
                                       << "脚本名称太长或含有不能使用的字符";
        // About 36 KB once percent-encoded: the body limit leaves room for the longest script.
        QTest::newRow("4000 Chinese characters") << "alice"
                                                 << "长脚本" << QString(4000, u'走') << "200"
                                                 << "添加成功";
        // Together with the row above this sets the limit at exactly 4000 characters. The refusal
        // must come from the field check with its own message, so the body, nine bytes longer than
        // the accepted one, still has to be read in full.
        QTest::newRow("4001 characters") << "alice"
                                         << "长脚本" << QString(4001, u'走') << "400"
                                         << "指令太长或含有不能使用的字符";
    }
    // Posts one script with alice's token and then counts her private scripts.
    void addChecksItsFields()
    {
        QFETCH(QString, user);
        QFETCH(QString, name);
        QFETCH(QString, cmds);
        QFETCH(QString, code);
        QFETCH(QString, message);
        const QJsonObject answer = post("/tavo/tavoAi/addVesk",
                                        form({{"userName", user},
                                              {"name", name},
                                              {"info", "说明"},
                                              {"cmds", cmds},
                                              {"status", "1"}}),
                                        "alice");
        QCOMPARE(answer.value(QLatin1String("code")).toString(), code);
        QCOMPARE(answer.value(QLatin1String("message")).toString(), message);
        // The database starts empty for each row, so one script after "200" and none otherwise
        // shows that a refused request stored nothing.
        QCOMPARE(names(get("/tavo/tavoAi/list?name=**&status=1", "alice")).size(),
                 code == QLatin1String("200") ? 1 : 0);
    }

    // `shared` is the state of alice's script before the request. The last three columns are the
    // lists expected afterwards: alice's private scripts, the shared list and bob's private
    // scripts.
    void onlyTheOwnerDeletesOrChangesTheStatus_data()
    {
        QTest::addColumn<bool>("shared");
        QTest::addColumn<QString>("request"); // delete, share, unshare, copy
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("aliceOwn");
        QTest::addColumn<QStringList>("aliceShared");
        QTest::addColumn<QStringList>("bobOwn");
        const QStringList one{"剑谱"};
        const QStringList none;
        QTest::newRow("owner deletes") << false << "delete"
                                       << "alice"
                                       << "删除成功" << none << none << none;
        QTest::newRow("owner deletes shared") << true << "delete"
                                              << "alice"
                                              << "删除成功" << none << none << none;
        // Bob can see a shared script, so he is told that it is not his. For the private one in
        // the next row the answer is that no such script exists, which does not give away that
        // alice has it.
        QTest::newRow("other deletes shared") << true << "delete"
                                              << "bob"
                                              << "只能删除自己的脚本" << none << one << none;
        QTest::newRow("other deletes private") << false << "delete"
                                               << "bob"
                                               << "脚本不存在" << one << none << none;
        QTest::newRow("delete without a token") << false << "delete"
                                                << ""
                                                << "登录已失效，请重新登录" << one << none << none;
        QTest::newRow("share without a token") << false << "share"
                                               << ""
                                               << "登录已失效，请重新登录" << one << none << none;
        QTest::newRow("owner shares") << false << "share"
                                      << "alice"
                                      << "已分享" << none << one << none;
        // "copy" sends status 1. From the owner this moves the shared script back to the private
        // list and makes no second one.
        QTest::newRow("owner takes back") << true << "copy"
                                          << "alice"
                                          << "已收回到我的脚本" << one << none << none;
        QTest::newRow("other shares private") << false << "share"
                                              << "bob"
                                              << "脚本不存在" << one << none << none;
        // Bob sends status 0 for a script alice has already shared. He gets the owner-only message
        // and the script stays in the shared list.
        QTest::newRow("other unshares") << true << "share"
                                        << "bob"
                                        << "只能分享自己的脚本" << none << one << none;
        // The same status 1 as in "owner takes back", but from another user: bob gets a private
        // script of his own and alice's stays shared.
        QTest::newRow("other copies shared") << true << "copy"
                                             << "bob"
                                             << "已复制到我的脚本" << none << one << one;
        QTest::newRow("other copies private") << false << "copy"
                                              << "bob"
                                              << "脚本不存在" << one << none << none;
    }
    // Creates one script for alice, brings it into the starting state, sends a single request as
    // `user` and then compares the message and all three lists, so that a refusal which still
    // changed something would show.
    void onlyTheOwnerDeletesOrChangesTheStatus()
    {
        QFETCH(bool, shared);
        QFETCH(QString, request);
        QFETCH(QString, user);
        QFETCH(QString, message);
        QFETCH(QStringList, aliceOwn);
        QFETCH(QStringList, aliceShared);
        QFETCH(QStringList, bobOwn);
        const QString id = addScript("alice", QStringLiteral("剑谱"));
        if (shared)
            share(id, "alice");
        QJsonObject answer;
        if (request == QLatin1String("delete")) {
            // Deleting is a GET with the fields in the query, while a status change is a POST with
            // a form. `user` serves both as the claimed name and as the choice of token; when it
            // is empty, no token is sent.
            answer =
                get("/tavo/tavoAi/veskDeleteById?id=" + enc(id) + "&userName=" + enc(user), user);
        } else {
            // Any request but "share" becomes status 1. Whether that means taking back or copying
            // is decided by the server from who owns the script.
            const QString status = request == QLatin1String("share") ? "0" : "1";
            answer = post("/tavo/tavoAi/veskStatus",
                          form({{"status", status}, {"id", id}, {"userName", user}}), user);
        }
        QCOMPARE(answer.value(QLatin1String("message")).toString(), message);
        // These lists are read with the tokens from logIn(), whoever sent the request, so the rows
        // without a token can be checked as well.
        QCOMPARE(names(get("/tavo/tavoAi/list?name=**&status=1", "alice")), aliceOwn);
        QCOMPARE(names(get("/tavo/tavoAi/list?name=**&status=0", "alice")), aliceShared);
        QCOMPARE(names(get("/tavo/tavoAi/list?name=**&status=1", "bob")), bobOwn);
    }

    // The request needs three things at once: a valid token, the password of that account and a
    // script that belongs to it. Each failing row gets one of them wrong.
    void offLineChecksThePasswordAndTheOwner_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("owner") << "alice"
                               << "alice-pw"
                               << "200"
                               << "离线挂机已受理（演示服务器不会真的运行脚本）";
        // "bob-pw" is a valid password, but of the other account, so the check has to be tied to
        // the user named in the form.
        QTest::newRow("wrong password") << "alice"
                                        << "bob-pw"
                                        << "400"
                                        << "用户名或密码错误";
        QTest::newRow("empty password") << "alice"
                                        << ""
                                        << "400"
                                        << "用户名或密码错误";
        // A missing login has its own code, 401, even though the password sent is a real one.
        QTest::newRow("no token") << ""
                                  << "alice-pw"
                                  << "401"
                                  << "登录已失效，请重新登录";
        // Token and password are both right for bob; what stops him is that alice owns the script.
        QTest::newRow("not the owner") << "bob"
                                       << "bob-pw"
                                       << "400"
                                       << "只能挂机自己的脚本";
    }
    void offLineChecksThePasswordAndTheOwner()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, code);
        QFETCH(QString, message);
        const QString id = addScript("alice", QStringLiteral("挂机"));
        // Sharing lets bob see the script, so his refusal is about ownership and not about a
        // script he cannot find.
        share(id, "alice");
        const QJsonObject answer =
            post("/tavo/tavoAi/startVesk",
                 form({{"userName", user}, {"passWord", password}, {"id", id}}), user);
        QCOMPARE(answer.value(QLatin1String("code")).toString(), code);
        QCOMPARE(answer.value(QLatin1String("message")).toString(), message);
    }

    // Stops the server and starts another on the same directory; whatever is still there
    // afterwards was read back from disk.
    void scriptsSurviveARestart()
    {
        const QString kept = addScript("alice", QStringLiteral("留下"));
        // The deleted script is the newer one on purpose of the id check at the end: with ids 1
        // and 2, a counter rebuilt from the scripts still stored would hand out 2 again.
        const QString gone = addScript("alice", QStringLiteral("删掉"));
        share(kept, "alice");
        get("/tavo/tavoAi/veskDeleteById?id=" + enc(gone), "alice");
        m_server.reset();
        QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral("jianghu-demo.sqlite"))));
        QVERIFY(startServer());
        // Tokens live in memory: the old one is gone with the old server.
        QCOMPARE(get("/tavo/tavoAi/list?name=**&status=0", "alice").value(QLatin1String("code")),
                 QJsonValue("401"));
        // New tokens are needed before the lists can be read again.
        logIn();
        QCOMPARE(names(get("/tavo/tavoAi/list?name=**&status=0", "alice")), QStringList{"留下"});
        // New ids do not reuse old ones.
        const QString next = addScript("alice", QStringLiteral("新的"));
        QVERIFY(next != kept && next != gone);
    }

    // The server must refuse to start on a file it cannot import, and its error has to name that
    // file.
    void aBrokenScriptsFileStopsTheServer()
    {
        // The server from init() has to be gone before the file is put into its directory, since
        // the import happens at start.
        m_server.reset();
        QFile file(m_dir->filePath(QStringLiteral("scripts.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Unlike the file in oldJsonFilesAreImportedOnce(), this one has no "nextId", its script
        // lacks "name" and "cmds", and the id is not a number.
        file.write(R"({"scripts":[{"id":"x","userName":"alice","status":1}]})");
        // Closing flushes the text to disk before the next server reads it.
        file.close();
        QString error;
        QVERIFY(!startServer(&error));
        QVERIFY2(error.contains(QLatin1String("scripts.json")), qPrintable(error));
        // Nothing was taken in, so the file stays for the next try.
        QVERIFY(file.exists());
    }

    // One account's writes are limited over all of its sessions; other accounts go on.
    void writesHaveAQuotaPerAccount()
    {
        // A second session of the same account. "alice again" is merely the key in m_tokens under
        // which get() and post() find this token; the server never sees it.
        m_tokens.insert(QStringLiteral("alice again"), loginToken("alice", "alice-pw"));
        const QString id = addScript("alice", QStringLiteral("第一个"));
        QVERIFY(!id.isEmpty());
        // The form carries no userName, so the server has to take the account from the token.
        const QByteArray script =
            form({{"name", "刷"}, {"info", ""}, {"cmds", "look"}, {"status", "1"}});
        // Starts at 1 because addScript() above was already the first write; the loop brings the
        // total to exactly DefaultWrites. Odd rounds use the second session, so a count kept per
        // token would not be used up at the end.
        for (int i = 1; i < demo::ScriptWriteQuota::DefaultWrites; ++i) {
            const QJsonObject answer = post("/tavo/tavoAi/addVesk", script,
                                            i % 2 ? QStringLiteral("alice again") : "alice");
            QCOMPARE(answer.value(QLatin1String("code")), QJsonValue("200"));
        }
        const QString tooOften = QStringLiteral("操作太频繁，请稍后再试");
        // Adding, deleting and changing the status all draw on the same allowance, so after it is
        // used up each of the three is refused with the same message.
        QCOMPARE(post("/tavo/tavoAi/addVesk", script, "alice").value(QLatin1String("message")),
                 QJsonValue(tooOften));
        QCOMPARE(get("/tavo/tavoAi/veskDeleteById?id=" + id.toLatin1(), "alice again")
                     .value(QLatin1String("message")),
                 QJsonValue(tooOften));
        QCOMPARE(post("/tavo/tavoAi/veskStatus", form({{"status", "0"}, {"id", id}}), "alice")
                     .value(QLatin1String("message")),
                 QJsonValue(tooOften));
        QCOMPARE(post("/tavo/tavoAi/addVesk", script, "bob").value(QLatin1String("code")),
                 QJsonValue("200"));
        // Reading is not writing.
        QCOMPARE(names(get("/tavo/tavoAi/list?name=**&status=1", "alice")).size(),
                 demo::ScriptWriteQuota::DefaultWrites);
        // Once the window has passed the account may write again.
        m_server->scriptQuota().setLimit(demo::ScriptWriteQuota::DefaultWrites, 300);
        // Waits 100 ms longer than the 300 ms window just set, so that all earlier writes have
        // fallen out of it.
        QTest::qWait(400);
        QCOMPARE(post("/tavo/tavoAi/addVesk", script, "alice").value(QLatin1String("code")),
                 QJsonValue("200"));
    }

    void anAccountKeepsAtMostSoManyScripts()
    {
        // With the default quota the writes could run out before the script limit is reached. 1000
        // writes in a minute leaves room as long as MaxScriptsPerUser stays well below that.
        m_server->scriptQuota().setLimit(1000, 60 * 1000);
        const QByteArray script =
            form({{"name", "存"}, {"info", ""}, {"cmds", "look"}, {"status", "1"}});
        for (int i = 0; i < demo::ScriptApi::MaxScriptsPerUser; ++i)
            QCOMPARE(post("/tavo/tavoAi/addVesk", script, "alice").value(QLatin1String("code")),
                     QJsonValue("200"));
        const QString full = QStringLiteral("脚本数量已达上限，请先删除一些");
        QCOMPARE(post("/tavo/tavoAi/addVesk", script, "alice").value(QLatin1String("message")),
                 QJsonValue(full));
        // Copying somebody's shared script is adding one too.
        const QString shared = addScript("bob", QStringLiteral("共享"));
        share(shared, "bob");
        // Status 1 on bob's shared script would give alice a copy, so it has to meet the same
        // limit as a plain add.
        QCOMPARE(post("/tavo/tavoAi/veskStatus", form({{"status", "1"}, {"id", shared}}), "alice")
                     .value(QLatin1String("message")),
                 QJsonValue(full));
        const QJsonObject listed = get("/tavo/tavoAi/list?name=**&status=1", "alice");
        // Neither the refused add nor the refused copy left anything behind.
        QCOMPARE(listed["result"]["total"], QJsonValue(demo::ScriptApi::MaxScriptsPerUser));
        // Deleting one makes room again.
        const QString first = listed["result"]["records"][0]["id"].toString();
        QCOMPARE(get("/tavo/tavoAi/veskDeleteById?id=" + first.toLatin1(), "alice")
                     .value(QLatin1String("code")),
                 QJsonValue("200"));
        // The limit goes by the scripts that exist now, not by how many were ever added.
        QCOMPARE(post("/tavo/tavoAi/addVesk", script, "alice").value(QLatin1String("code")),
                 QJsonValue("200"));
    }

    // Puts the two JSON files beside an existing database and starts the server on them
    // repeatedly: the first start imports and renames them, and later starts must find the same
    // data in the database.
    void oldJsonFilesAreImportedOnce()
    {
        m_server.reset();
        // What the JSON-file server wrote: alice's password is "alice-pw"; the scripts' next id
        // is 9, so ids of deleted scripts stay used.
        const demo::PasswordHash hash =
            demo::PasswordHash::createSaltedSha256(QStringLiteral("alice-pw"));
        // The account in this file is carol, with the password hashed above. init() did not
        // register her, so she can only come from the import.
        writeFile(QStringLiteral("accounts.json"),
                  QJsonObject{{"accounts", QJsonArray{QJsonObject{
                                               {"user", "carol"},
                                               {"salt", QString::fromLatin1(hash.storedSalt())},
                                               {"hash", QString::fromLatin1(hash.storedHash())},
                                               {"character", QJsonObject{{"name", "老江湖"},
                                                                         {"sex", "f"},
                                                                         {"bili", 20},
                                                                         {"room", "inn"},
                                                                         {"wins", 4}}}}}}});
        // "nextId" is 9 although the one script has id 7. Status 0 makes it a shared script.
        writeFile(QStringLiteral("scripts.json"),
                  QJsonObject{{"nextId", 9},
                              {"scripts", QJsonArray{QJsonObject{{"id", "7"},
                                                                 {"userName", "carol"},
                                                                 {"name", "旧脚本"},
                                                                 {"cmds", "look"},
                                                                 {"status", 0}}}}});
        // Run 0 does the import. Run 1 finds only the ".imported" files, so the same checks then
        // prove that the data was stored and not taken in twice.
        for (int run = 0; run < 2; ++run) {
            QVERIFY(startServer());
            QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("accounts.json"))));
            QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral("accounts.json.imported"))));
            QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral("scripts.json.imported"))));
            // Logging in registers a name that is new. A refusal here shows that carol's account
            // and password were already known, before the right password is tried.
            QCOMPARE(post("/tavo/login/login", form({{"userName", "carol"}, {"passWord", "wrong"}}))
                         .value(QLatin1String("code")),
                     QJsonValue("400"));
            const QString token = loginToken("carol", "alice-pw");
            QVERIFY(!token.isEmpty());
            // Each run has a new server, which does not know the token of the previous one.
            m_tokens.insert(QStringLiteral("carol"), token);
            const auto carol = m_server->accounts().character(QStringLiteral("carol"));
            // The result is dereferenced below, so it has to be checked first.
            QVERIFY(carol);
            QCOMPARE(carol->name, QStringLiteral("老江湖"));
            QCOMPARE(carol->room, QStringLiteral("inn"));
            QCOMPARE(carol->wins, 4);
            const QJsonObject shared = get("/tavo/tavoAi/list?name=**&status=0", "carol");
            QCOMPARE(names(shared), QStringList{"旧脚本"});
            // Imported scripts keep their old ids.
            QCOMPARE(shared["result"]["records"][0]["id"], QJsonValue("7"));
            m_server.reset();
        }
        QVERIFY(startServer());
        logIn();
        // The id must come from the imported "nextId". Counting on from the highest stored id, 7,
        // would give "8".
        QCOMPARE(addScript("alice", QStringLiteral("新脚本")), QStringLiteral("9"));
    }

private:
    // Starts a server on the current directory and returns whether there is one; on failure
    // m_server is null. Callers that restart must reset m_server first, since the assignment would
    // otherwise destroy the old server only after the new one had been started on the same files.
    bool startServer(QString *failure = nullptr)
    {
        QString error;
        m_server = demotest::startServer(m_dir->path(), {}, &error);
        if (failure)
            *failure = error;
        return m_server != nullptr;
    }
    // The file is closed when the function returns, so its content is complete before a server is
    // started. A failing QVERIFY leaves only this helper; the test is marked as failed but its
    // body goes on.
    void writeFile(const QString &name, const QJsonObject &object)
    {
        QFile file(m_dir->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(object).toJson());
    }
    // Returns an empty string when the login is refused or no answer comes. The request itself
    // carries no token. For a login "result" is the token string, not an object as in the lists.
    QString loginToken(const QString &user, const QString &password)
    {
        const QJsonObject answer =
            post("/tavo/login/login", form({{"userName", user}, {"passWord", password}}));
        return answer.value(QLatin1String("code")) == QJsonValue("200")
                   ? answer.value(QLatin1String("result")).toString()
                   : QString();
    }
    // alice and bob log in (registered the first time) and keep their session tokens.
    void logIn()
    {
        for (const QString &user : {QStringLiteral("alice"), QStringLiteral("bob")}) {
            // The passwords follow from the names, "alice-pw" and "bob-pw"; the data rows of
            // offLineChecksThePasswordAndTheOwner() rely on that.
            const QString token = loginToken(user, user + QStringLiteral("-pw"));
            QVERIFY(!token.isEmpty());
            m_tokens.insert(user, token);
        }
    }
    // Takes bytes that are already percent-encoded, and strict mode does not repair them, so
    // callers must pass free text through enc(). The port is asked for each time because a
    // restarted server may have another one; m_server must not be null.
    QUrl url(const QByteArray &pathAndQuery) const
    {
        return QUrl::fromEncoded("http://127.0.0.1:" + QByteArray::number(m_server->port()) +
                                     pathAndQuery,
                                 QUrl::StrictMode);
    }
    // Takes ownership of the reply and turns the asynchronous request into a blocking call. After
    // five seconds without an answer it returns an empty object, whose "code" equals no expected
    // string, so a timeout shows up as a failed comparison.
    QJsonObject finish(QNetworkReply *raw)
    {
        std::unique_ptr<QNetworkReply> reply(raw);
        // The spy is set up before the event loop runs again, so the signal cannot be missed.
        // wait() then runs that loop, which the network access needs to make progress.
        QSignalSpy finished(raw, &QNetworkReply::finished);
        if (!finished.wait(5000))
            return {};
        // The body is parsed whatever the HTTP status is; the tests judge by the "code" inside it.
        // A body that is not a JSON object gives an empty one.
        return QJsonDocument::fromJson(reply->readAll()).object();
    }
    // Requests go as the user whose token they carry; an empty user sends none.
    QNetworkRequest request(const QByteArray &pathAndQuery, const QString &as) const
    {
        QNetworkRequest request(url(pathAndQuery));
        // `as` is a key of m_tokens. An unknown key would send "Bearer " with nothing after it,
        // which is not the same as sending no header.
        if (!as.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + m_tokens.value(as).toLatin1());
        return request;
    }
    QJsonObject get(const QByteArray &pathAndQuery, const QString &as)
    {
        return finish(m_http.get(request(pathAndQuery, as)));
    }
    // Without `as` no token is sent, which is what the login requests need.
    QJsonObject post(const QByteArray &path, const QByteArray &body, const QString &as = {})
    {
        // The local variable hides the method of the same name, hence the `this->`.
        QNetworkRequest request = this->request(path, as);
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/x-www-form-urlencoded"));
        return finish(m_http.post(request, body));
    }
    // Adds a private script and returns its id, read back from the owner's list.
    QString addScript(const char *user, const QString &name)
    {
        // The answer is not looked at here. If the add fails and no script of that name exists,
        // the caller gets an empty id.
        post("/tavo/tavoAi/addVesk",
             form({{"name", name}, {"info", "说明"}, {"cmds", "look\ndazuo"}, {"status", "1"}}),
             QString::fromUtf8(user));
        // The name without asterisks is an exact pattern, and status 1 limits the search to
        // private scripts, so the id has to be read before the script is shared.
        const QJsonArray records =
            get("/tavo/tavoAi/list?name=" + enc(name) + "&status=1", QString::fromUtf8(user))
                .value(QLatin1String("result"))
                .toObject()
                .value(QLatin1String("records"))
                .toArray();
        // The list is in the order of adding, so the last record is the newest when several
        // scripts have the same name.
        return records.isEmpty() ? QString()
                                 : records.last().toObject().value(QLatin1String("id")).toString();
    }
    // Has to be called as the owner, since others may not share a script. The answer is dropped,
    // so a failure appears only in the lists checked later.
    void share(const QString &id, const char *user)
    {
        post("/tavo/tavoAi/veskStatus", form({{"status", "0"}, {"id", id}, {"userName", user}}),
             QString::fromUtf8(user));
    }

    // Declared before m_server so that it is destroyed after it, the same order as in cleanup().
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DemoServer> m_server;
    QNetworkAccessManager m_http;
    // Session tokens by label, mostly the user name. They are valid only for the server that
    // issued them, so a restart calls for a new login.
    QHash<QString, QString> m_tokens;
};

// Supplies main() with the application object whose event loop the network classes need. The moc
// file is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestScriptStore)
#include "tst_scriptstore.moc"
