// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/DeploymentSettings.h"
#include "core/Preferences.h"
#include "core/ServerAddress.h"
#include "core/ServerList.h"
#include "support/MemoryCredentialStore.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using core::ServerAddress;
using core::ServerList;

namespace {

const QString builtInUser = QStringLiteral("hero");

} // namespace

// The list of game servers: addresses checked on entry, the WebSocket base derived, presets of
// the deployment, what is remembered across starts and per server.
class TestServers : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Created anew by init() for each test, after the file of the test before has been removed.
    std::unique_ptr<core::Preferences> m_preferences;
    core::MemoryCredentialStore m_credentials;
    core::DeploymentSettings m_deployment;

    core::Seams seams()
    {
        // The seams hold plain pointers to the members of this class. A list therefore must not
        // outlive its test, because the next init() replaces m_preferences.
        return {m_preferences.get(), &m_credentials, nullptr, &m_deployment, {}};
    }
    std::unique_ptr<ServerList> makeList()
    {
        auto list = std::make_unique<ServerList>(seams());
        // The tester watches the model's signals and reports a broken row insertion or removal as
        // a test failure. It is a child of the list and is deleted with it.
        new QAbstractItemModelTester(
            list.get(), QAbstractItemModelTester::FailureReportingMode::QtTest, list.get());
        return list;
    }

private slots:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // what another one stored.
    void init()
    {
        // Removed before the new Preferences opens the same path, so that it starts out empty.
        QFile::remove(m_dir.filePath(QStringLiteral("prefs.ini")));
        m_preferences =
            std::make_unique<core::Preferences>(m_dir.filePath(QStringLiteral("prefs.ini")));
        m_credentials.clear();
        // Needed because the preset test replaces the deployment with one loaded from a file.
        m_deployment = core::DeploymentSettings::defaults();
    }

    void addressesAreChecked_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("webSocket");
        QTest::addColumn<QString>("base");
        // Either the base or the error is empty, never both: a refused address yields no base.
        QTest::addColumn<QString>("error");
        // The blanks around the address and the closing slash are dropped.
        QTest::newRow("https") << " https://game.example.com:8443/ " << false
                               << "https://game.example.com:8443"
                               << "";
        QTest::newRow("http without port") << "http://127.0.0.1" << false << "http://127.0.0.1"
                                           << "";
        // The scheme and the host are turned to lower case.
        QTest::newRow("upper-case scheme")
            << "HTTPS://Example.com" << false << "https://example.com"
            << "";
        QTest::newRow("ipv6") << "http://[::1]:8080" << false << "http://[::1]:8080"
                              << "";
        // A WebSocket address keeps its path, whereas the "path on http" row below is refused for
        // having one.
        QTest::newRow("wss with path")
            << "wss://example.com/game/wsTest" << true << "wss://example.com/game/wsTest"
            << "";
        // Blanks alone count as empty, because the text is trimmed first.
        QTest::newRow("empty") << "  " << false << ""
                               << "请填写地址。";
        QTest::newRow("no scheme") << "example.com:8080" << false << ""
                                   << "地址须以 https:// 或 http:// 开头。";
        QTest::newRow("other scheme") << "ftp://example.com" << false << ""
                                      << "地址须以 https:// 或 http:// 开头。";
        QTest::newRow("ws where http is asked") << "ws://example.com" << false << ""
                                                << "地址须以 https:// 或 http:// 开头。";
        QTest::newRow("http where ws is asked") << "http://example.com" << true << ""
                                                << "地址须以 wss:// 或 ws:// 开头。";
        QTest::newRow("no host") << "https://:8443" << false << ""
                                 << "地址中缺少主机名。";
        // The port rows fix both ends of the range: 0 and 65536 are refused and 65535 is accepted.
        QTest::newRow("port 0") << "https://example.com:0" << false << ""
                                << "端口须是 1 到 65535 之间的数字。";
        QTest::newRow("port 65536") << "https://example.com:65536" << false << ""
                                    << "端口须是 1 到 65535 之间的数字。";
        QTest::newRow("port not a number") << "https://example.com:80a" << false << ""
                                           << "端口须是 1 到 65535 之间的数字。";
        // A colon with nothing after it is an error and is not read as the default port.
        QTest::newRow("empty port") << "https://example.com:" << false << ""
                                    << "端口须是 1 到 65535 之间的数字。";
        QTest::newRow("port 65535")
            << "https://example.com:65535" << false << "https://example.com:65535"
            << "";
        QTest::newRow("user info") << "https://me:pw@example.com" << false << ""
                                   << "地址中不能含有用户名或密码。";
        QTest::newRow("query") << "https://example.com/?a=1" << false << ""
                               << "地址中不能含有“?”或“#”之后的部分。";
        QTest::newRow("fragment") << "https://example.com#top" << false << ""
                                  << "地址中不能含有“?”或“#”之后的部分。";
        QTest::newRow("path on http")
            << "https://example.com/tavo" << false << ""
            << "地址只写协议、主机和端口，例如 https://example.com:8443。";
        QTest::newRow("bad host") << "https://exa mple.com" << false << ""
                                  << "主机名无效。";
    }
    void addressesAreChecked()
    {
        QFETCH(QString, text);
        QFETCH(bool, webSocket);
        QFETCH(QString, base);
        QFETCH(QString, error);
        // Starts with a value that no result uses, so a successful check has to clear the message
        // itself and not just leave it alone.
        QString message = QStringLiteral("unset");
        const QString checked = ServerAddress::check(
            text, webSocket ? ServerAddress::Kind::WebSocket : ServerAddress::Kind::Http, &message);
        QCOMPARE(checked, base);
        QCOMPARE(message, error);
    }

    void webSocketBaseIsDerived_data()
    {
        QTest::addColumn<QString>("http");
        QTest::addColumn<QString>("webSocket");
        // The scheme follows that of the address, https to wss and http to ws; host and port stay,
        // and /wsTest is added.
        QTest::newRow("https") << "https://example.com"
                               << "wss://example.com/wsTest";
        QTest::newRow("http with port") << "http://10.0.0.2:18080"
                                        << "ws://10.0.0.2:18080/wsTest";
        // The brackets of an IPv6 host have to be kept, or its colons would run into the port.
        QTest::newRow("ipv6") << "https://[2001:db8::1]:8443"
                              << "wss://[2001:db8::1]:8443/wsTest";
    }
    void webSocketBaseIsDerived()
    {
        QFETCH(QString, http);
        QFETCH(QString, webSocket);
        QCOMPARE(ServerAddress::webSocketBaseFor(http), webSocket);
    }

    void plainTextRemote_data()
    {
        QTest::addColumn<QString>("base");
        // True only if the scheme is unencrypted and the host is not this machine; the encrypted
        // schemes are never plain.
        QTest::addColumn<bool>("plain");
        QTest::newRow("https") << "https://example.com" << false;
        QTest::newRow("wss") << "wss://example.com/wsTest" << false;
        QTest::newRow("http remote") << "http://example.com" << true;
        QTest::newRow("ws remote") << "ws://10.0.0.2:1/wsTest" << true;
        QTest::newRow("loopback v4") << "http://127.0.0.1:18080" << false;
        // The whole 127.x.x.x range is loopback, not only 127.0.0.1.
        QTest::newRow("loopback v4 range") << "http://127.1.2.3" << false;
        QTest::newRow("loopback v6") << "ws://[::1]:1/wsTest" << false;
        QTest::newRow("localhost") << "http://localhost:8080" << false;
        QTest::newRow("looks local, is not") << "http://127.0.0.1.example.com" << true;
    }
    void plainTextRemote()
    {
        QFETCH(QString, base);
        QFETCH(bool, plain);
        QCOMPARE(ServerAddress::isPlainTextRemote(base), plain);
    }

    void addedServerGetsItsBasesAndSurvivesARestart()
    {
        auto list = makeList();
        QCOMPARE(list->rowCount(), 1);
        QCOMPARE(list->chosenName(), ServerList::BuiltInName);
        // Row 0 takes both addresses from the deployment as they stand; its WebSocket base is not
        // derived.
        QCOMPARE(list->httpBase(), m_deployment.ip);
        QCOMPARE(list->webSocketBase(), m_deployment.ws);

        // The name is stored without its blanks, as chosenName() shows below. An empty result
        // means success, and an empty WebSocket address asks for the derived one.
        QCOMPARE(
            list->add(QStringLiteral(" 二区 "), QStringLiteral("https://two.example.com:8443"), {}),
            QString());
        QCOMPARE(list->add(QStringLiteral("三区"), QStringLiteral("http://three.example.com"),
                           QStringLiteral("ws://ws.three.example.com:9000/game")),
                 QString());
        // Set up after the additions, so that only the signal from choose() is counted.
        QSignalSpy chosen(list.get(), &ServerList::chosenChanged);
        list->choose(1);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(list->chosenName(), QStringLiteral("二区"));
        QCOMPARE(list->httpBase(), QStringLiteral("https://two.example.com:8443"));
        QCOMPARE(list->webSocketBase(), QStringLiteral("wss://two.example.com:8443/wsTest"));

        // The next start finds the same list and choice.
        list.reset();
        // The old list is gone by now, so what this one knows can only come from the preferences.
        auto again = makeList();
        QCOMPARE(again->rowCount(), 3);
        QCOMPARE(again->chosenName(), QStringLiteral("二区"));
        QCOMPARE(again->httpBase(), QStringLiteral("https://two.example.com:8443"));
        again->choose(2);
        QCOMPARE(again->webSocketBase(), QStringLiteral("ws://ws.three.example.com:9000/game"));
        // Tells an address the player entered from a derived one.
        QCOMPARE(again->entry(2).value(QStringLiteral("customWebSocket")).toBool(), true);
    }

    void refusedEntriesChangeNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("webSocket");
        QTest::addColumn<QString>("error");
        QTest::newRow("no name") << " "
                                 << "https://a.example.com"
                                 << ""
                                 << "请填写名称。";
        QTest::newRow("name taken") << "一区"
                                    << "https://b.example.com"
                                    << ""
                                    << "已有同名的服务器。";
        QTest::newRow("built-in name") << ServerList::BuiltInName << "https://b.example.com"
                                       << ""
                                       << "已有同名的服务器。";
        QTest::newRow("bad address") << "二区"
                                     << "https://b.example.com:99999"
                                     << ""
                                     << "端口须是 1 到 65535 之间的数字。";
        // The prefix tells the player which of the two address fields the error is about.
        QTest::newRow("bad websocket") << "二区"
                                       << "https://b.example.com"
                                       << "https://b.example.com/wsTest"
                                       << "WebSocket 地址：地址须以 wss:// 或 ws:// 开头。";
        // 41 characters, one above the limit of 40.
        QTest::newRow("name too long") << QString(41, u'侠') << "https://b.example.com"
                                       << ""
                                       << "名称最多 40 个字。";
    }
    void refusedEntriesChangeNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, webSocket);
        QFETCH(QString, error);
        auto list = makeList();
        QCOMPARE(list->add(QStringLiteral("一区"), QStringLiteral("https://a.example.com"), {}),
                 QString());
        // Taken after the one valid addition, so the comparison at the end covers only what the
        // refused entries might have written.
        const QString stored = m_preferences->getString(QStringLiteral("servers"));
        QCOMPARE(list->add(name, address, webSocket), error);
        // The built-in server and "一区"; the refused entry has added no row.
        QCOMPARE(list->rowCount(), 2);
        // Its own name is no clash for the entry itself.
        if (name != QStringLiteral("一区"))
            QCOMPARE(list->edit(1, name, address, webSocket), error);
        QCOMPARE(list->entry(1).value(QStringLiteral("address")).toString(),
                 QStringLiteral("https://a.example.com"));
        QCOMPARE(m_preferences->getString(QStringLiteral("servers")), stored);
    }

    void presetsComeFromTheConfFileAndStay()
    {
        const QString conf = m_dir.filePath(QStringLiteral("jianghu.conf"));
        QFile file(conf);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // "zeta" stands before "alpha" to show that the order of the file is kept and not sorted.
        // The ftp entry has to be left out, and the last line tests blanks around the equals sign
        // together with a name beyond ASCII.
        file.write("ip=http://127.0.0.1:1\n"
                   "[servers]\n"
                   "zeta=https://z.example.com\n"
                   "alpha=https://a.example.com:444\n"
                   "broken=ftp://b.example.com\n"
                   "二区 = https://two.example.com\n");
        file.close();
        m_deployment = core::DeploymentSettings::load({QStringLiteral("jianghu")}, {}, {conf});
        const QList<QPair<QString, QString>> presets{
            {QStringLiteral("zeta"), QStringLiteral("https://z.example.com")},
            {QStringLiteral("alpha"), QStringLiteral("https://a.example.com:444")},
            {QStringLiteral("二区"), QStringLiteral("https://two.example.com")}};
        QCOMPARE(m_deployment.presetServers, presets);

        auto list = makeList();
        // The built-in server and the three valid presets.
        QCOMPARE(list->rowCount(), 4);
        QCOMPARE(list->entry(1).value(QStringLiteral("name")).toString(), QStringLiteral("zeta"));
        QCOMPARE(list->entry(2).value(QStringLiteral("address")).toString(),
                 QStringLiteral("https://a.example.com:444"));
        // Row 0 is included: the built-in server is as fixed as the presets.
        for (int row : {0, 1, 2, 3}) {
            QVERIFY(!list->isEditable(row));
            QVERIFY(!list->remove(row));
            // edit() returns the error text, so a refusal shows as a text that is not empty.
            QVERIFY(
                !list->edit(row, QStringLiteral("x"), QStringLiteral("https://x.example.com"), {})
                     .isEmpty());
        }
        QCOMPARE(list->rowCount(), 4);
        list->choose(2);
        // A preset carries only its HTTP address, so the WebSocket base is derived from it.
        QCOMPARE(list->webSocketBase(), QStringLiteral("wss://a.example.com:444/wsTest"));
        // Not written with the player's own entries.
        QVERIFY(
            !m_preferences->getString(QStringLiteral("servers")).contains(QStringLiteral("alpha")));
    }

    void removingTheChosenServerFallsBackAndForgetsIt()
    {
        auto list = makeList();
        QCOMPARE(list->add(QStringLiteral("二区"), QStringLiteral("https://two.example.com"), {}),
                 QString());
        // Chosen first, because the remembered user name and the credential key belong to the
        // chosen server.
        list->choose(1);
        list->rememberUserName(QStringLiteral("bob"));
        // Stored under the key this server uses for bob, so that removing the server has a
        // password to delete.
        m_credentials.insert(list->credentialKey(QStringLiteral("bob")), QStringLiteral("pw"));
        QSignalSpy chosen(list.get(), &ServerList::chosenChanged);
        QVERIFY(list->remove(1));
        // Falling back to row 0 changes the choice, which is announced exactly once.
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(list->chosenRow(), 0);
        QCOMPARE(list->rowCount(), 1);
        // Waits, since the store may finish the deletion only when the event loop runs.
        QTRY_VERIFY(m_credentials.values().isEmpty());
        // Added again, it starts with nothing remembered.
        QCOMPARE(list->add(QStringLiteral("二区"), QStringLiteral("https://two.example.com"), {}),
                 QString());
        // Name and address are the same as before, so anything left behind under either of them
        // would come back here.
        list->choose(1);
        QCOMPARE(list->rememberedUserName(), QString());
        QCOMPARE(makeList()->chosenName(), QStringLiteral("二区"));
    }

    void anotherAddressIsAnotherServer()
    {
        auto list = makeList();
        QCOMPARE(list->add(QStringLiteral("二区"), QStringLiteral("http://two.example.com"), {}),
                 QString());
        list->choose(1);
        // The address uses http and its host is not the loopback, so the player has to agree
        // first.
        QVERIFY(list->needsPlainTextConsent());
        list->acceptPlainText();
        QVERIFY(!list->needsPlainTextConsent());
        list->rememberUserName(QStringLiteral("bob"));
        // Kept for two comparisons: the key must survive a new name but not a new address.
        const QString before = list->credentialKey(QStringLiteral("bob"));
        // A new name alone keeps what was remembered.
        QCOMPARE(
            list->edit(1, QStringLiteral("二区新"), QStringLiteral("http://two.example.com"), {}),
            QString());
        QCOMPARE(list->rememberedUserName(), QStringLiteral("bob"));
        QCOMPARE(list->credentialKey(QStringLiteral("bob")), before);
        // A new address forgets it, and asks the plain-text question again.
        QCOMPARE(
            list->edit(1, QStringLiteral("二区新"), QStringLiteral("http://other.example.com"), {}),
            QString());
        // The edited entry stays the chosen one, under its new name.
        QCOMPARE(list->chosenName(), QStringLiteral("二区新"));
        QCOMPARE(list->rememberedUserName(), QString());
        // With another key, the password saved for the old address is not found for the new one.
        QVERIFY(list->credentialKey(QStringLiteral("bob")) != before);
        QVERIFY(list->needsPlainTextConsent());
        // The built-in server on the loopback never asks.
        list->choose(0);
        QVERIFY(!list->needsPlainTextConsent());
    }

    void earlierPasswordMovesToTheBuiltInServerOnce()
    {
        // The user name and the password are stored here under keys that name no server, and the
        // built-in server has to take both over.
        m_preferences->setString(QStringLiteral("userName"), builtInUser);
        m_credentials.insert(QStringLiteral("passWord"), QStringLiteral("s3cret"));
        auto list = makeList();
        QCOMPARE(list->rememberedUserName(), builtInUser);
        bool done = false;
        list->moveEarlierCredential(this, [&done] { done = true; });
        // The callback may come only after the event loop has run, so the result is waited for.
        QTRY_VERIFY(done);
        // Waited for separately, because the old entry may still be there when the callback
        // arrives.
        QTRY_VERIFY(!m_credentials.contains(QStringLiteral("passWord")));
        QCOMPARE(m_credentials.value(list->credentialKey(builtInUser)), QStringLiteral("s3cret"));

        // Once: a later entry under the old key is left alone.
        m_credentials.insert(QStringLiteral("passWord"), QStringLiteral("other"));
        // An unchanged count shows that the second attempt does not even ask the store.
        const int reads = m_credentials.readCount();
        done = false;
        makeList()->moveEarlierCredential(this, [&done] { done = true; });
        // Checked without waiting: with nothing to move, the callback has already run when the
        // call returns.
        QVERIFY(done);
        QCOMPARE(m_credentials.readCount(), reads);
        QCOMPARE(m_credentials.value(list->credentialKey(builtInUser)), QStringLiteral("s3cret"));
    }

    void noSecureStoreTriesTheMoveAgainLater()
    {
        m_preferences->setString(QStringLiteral("userName"), builtInUser);
        m_credentials.insert(QStringLiteral("passWord"), QStringLiteral("s3cret"));
        m_credentials.setAvailable(false);
        bool done = false;
        // The list is a temporary that is destroyed at the end of this statement, so the callback
        // has to arrive without it.
        makeList()->moveEarlierCredential(this, [&done] { done = true; });
        // The callback comes even though the store cannot be used, so whoever waits for the move
        // is not held up.
        QTRY_VERIFY(done);
        m_credentials.setAvailable(true);
        auto list = makeList();
        done = false;
        // A failed attempt must not count as the one permitted move, or the password would stay
        // under the old key.
        list->moveEarlierCredential(this, [&done] { done = true; });
        QTRY_VERIFY(done);
        QTRY_COMPARE(m_credentials.value(list->credentialKey(builtInUser)),
                     QStringLiteral("s3cret"));
    }
};

QTEST_GUILESS_MAIN(TestServers)
#include "tst_servers.moc"
