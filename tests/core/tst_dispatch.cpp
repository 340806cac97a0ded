// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ClientRoot.h"
#include "core/FieldSeparator.h"
#include "core/GameConnection.h"
#include "home/BackAction.h"
#include "home/Home.h"
#include "support/ClientFixture.h"
#include "ui/Label.h"
#include "world/RoomDescription.h"

#include <QTest>

namespace {
// Feeds server messages to a whole client and checks which interface is shown, what is announced
// and what the client sends back. Each test builds its own ClientFixture and calls start before
// the first message. Code 202 leads from login to character creation and 203 to the home
// interface; the game codes act only after that, so the tests for them enter home first. The fight
// tests also set the fight_plane preference, which decides how a fight is laid out. The helpers
// below build a message or read the room text, the sent commands and a button group.
const QString created = QStringLiteral(R"({"code":"202"})");
const QString playing = QStringLiteral(R"({"code":"203"})");

// The text goes into the JSON as it is, so it must not hold quotes, backslashes or control
// characters.
QString mapInfo(const QString &text)
{
    return QStringLiteral(R"({"code":"mapInfo","data":"%1"})").arg(text);
}

// Also called before the home interface is shown, so the room view and its description must exist
// from the start, with an empty text.
QString description(ClientFixture &f)
{
    return f.client->home()->roomView->component<world::RoomDescription>()->description->text();
}

// What the client sent besides the navigation request the home page makes when it first shows.
QStringList gameFrames(const ClientFixture &f)
{
    QStringList frames = f.sent();
    // Drops each frame equal to mycmds, however many there are, so tests built on this list say
    // nothing about that request.
    frames.removeAll(QStringLiteral("mycmds"));
    return frames;
}

ui::Node *worldButtons(ClientFixture &f)
{
    return f.client->home()->topBar->component<home::BackAction>()->worldButtons;
}
} // namespace

class TestDispatch : public QObject
{
    Q_OBJECT

private slots:
    // Follows a new player from login through creation to home. The interface left behind is
    // destroyed, not hidden: the root's pointer to it must read null.
    void creationReplacesLogin()
    {
        ClientFixture f;
        QVERIFY(f.start());
        ClientRoot *root = f.client->clientRoot();
        f.feed(created);
        QVERIFY(root->loginInterface() == nullptr);
        QVERIFY(root->creationInterface()->shown());
        QVERIFY(!root->homeInterface()->shown());
        // The login interface is already gone at this point, so a repeated 202 must cope without
        // it and leave creation on screen.
        f.feed(created);
        QVERIFY(root->creationInterface()->shown());
        f.feed(playing);
        QVERIFY(root->creationInterface() == nullptr);
        QVERIFY(root->homeInterface()->shown());
    }

    void existingCharacterGoesStraightHome()
    {
        ClientFixture f;
        QVERIFY(f.start());
        ClientRoot *root = f.client->clientRoot();
        // A QPointer turns null only when the node itself is deleted, so the check below proves
        // more than that the root has forgotten it.
        QPointer<ui::Node> creation = root->creationInterface();
        f.feed(playing);
        QVERIFY(root->loginInterface() == nullptr);
        QVERIFY(creation.isNull());
        QVERIFY(root->homeInterface()->shown());
        // Late account codes change nothing once the home interface is shown.
        f.feed(created);
        f.feed(playing);
        QVERIFY(root->homeInterface()->shown());
        QVERIFY(root->loginInterface() == nullptr && root->creationInterface() == nullptr);
    }

    void serverNoticeKeepsTheCurrentInterface()
    {
        ClientFixture f;
        QVERIFY(f.start());
        // The text of a 201 comes from the data field; the title 通知 is supplied by the client.
        f.feed(QStringLiteral(R"({"code":"201","data":"名字已被占用"})"));
        const ui::Notification expected{QStringLiteral("通知"), QStringLiteral("名字已被占用")};
        QCOMPARE(f.client->notifier()->launched().constLast(), expected);
        QVERIFY(f.client->clientRoot()->loginInterface()->shown());
    }

    // Game codes that arrive during login or creation are dropped: the room text stays empty after
    // both early messages. The same kind of message takes effect once 203 has shown the home
    // interface.
    void gameCodesWaitForTheHomeInterface()
    {
        ClientFixture f;
        QVERIFY(f.start());
        f.feed(mapInfo(QStringLiteral("lost")));
        f.feed(created);
        f.feed(mapInfo(QStringLiteral("lost too")));
        QCOMPARE(description(f), QString());
        f.feed(playing);
        f.feed(mapInfo(QStringLiteral("长安城")));
        QCOMPARE(description(f), QStringLiteral("长安城"));
    }

    void enterMapAndReturnHome()
    {
        ClientFixture f;
        QVERIFY(f.start());
        f.enterHome();
        home::Home *home = f.client->home();
        f.feed(QStringLiteral(R"({"code":"enterMap"})"));
        QVERIFY(!home->homePage->shown());
        QVERIFY(home->roomView->shown());
        QVERIFY(worldButtons(f)->shown());
        // The commands may reach the server side only later, so the check polls. It also fixes
        // their order: look first, then combatcmd.
        QTRY_COMPARE(gameFrames(f), (QStringList{"look", "combatcmd"}));

        f.feed(QStringLiteral(R"({"code":"returnHome"})"));
        QVERIFY(!worldButtons(f)->shown());
        QVERIFY(!home->roomView->shown());
        QVERIFY(home->homePage->shown());
    }

    // close_f2 brings the home page back only if the details panel was open and the room view is
    // not shown beneath it. With the details already hidden it changes nothing, so the home page
    // stays hidden in the last row.
    void closeSectPages_data()
    {
        QTest::addColumn<bool>("detailsShown");
        QTest::addColumn<bool>("roomShown");
        QTest::addColumn<bool>("homeAfter");
        QTest::addColumn<bool>("detailsAfter");
        QTest::newRow("details over the room view") << true << true << false << false;
        QTest::newRow("details over the home page") << true << false << true << false;
        QTest::newRow("details hidden") << false << true << false << false;
    }
    void closeSectPages()
    {
        QFETCH(bool, detailsShown);
        QFETCH(bool, roomShown);
        QFETCH(bool, homeAfter);
        QFETCH(bool, detailsAfter);
        ClientFixture f;
        QVERIFY(f.start());
        f.enterHome();
        home::Home *home = f.client->home();
        // Hidden first, so that a home page shown later can only be the work of close_f2.
        home->homePage->hide();
        home->sectDetailsPanel->setShown(detailsShown);
        home->roomView->setShown(roomShown);
        f.feed(QStringLiteral(R"({"code":"close_f2"})"));
        QCOMPARE(home->homePage->shown(), homeAfter);
        QCOMPARE(home->sectDetailsPanel->shown(), detailsAfter);
        QCOMPARE(home->roomView->shown(), roomShown);

        // close_f1 closes just the list: the home page must stay as close_f2 left it.
        home->sectListPanel->show();
        f.feed(QStringLiteral(R"({"code":"close_f1"})"));
        QVERIFY(!home->sectListPanel->shown());
        QCOMPARE(home->homePage->shown(), homeAfter);
    }

    void battlePageLifecycle()
    {
        ClientFixture f;
        QVERIFY(f.start());
        f.enterHome();
        home::Home *home = f.client->home();
        // Popups are counted against this base, as the client may already have children there.
        const int before = f.client->popups()->childCount();
        f.preferences->setInt(QStringLiteral("fight_plane"), 1);
        // Without a battle page the battle page's messages have nowhere to go.
        f.feed(QStringLiteral(R"({"code":"fight_object","data":"[]"})"));
        f.feed(QStringLiteral(R"({"code":"fight_end"})"));
        QCOMPARE(f.client->popups()->childCount(), before);

        // A second fight_start without a fight_end opens another page and leaves the first alone,
        // hence two more popups; battlePage points at the newer one.
        f.feed(QStringLiteral(R"({"code":"fight_start"})"));
        QPointer<ui::Node> first = home->battlePage;
        f.feed(QStringLiteral(R"({"code":"fight_start"})"));
        QPointer<ui::Node> second = home->battlePage;
        QVERIFY(first && second && first != second);
        QCOMPARE(f.client->popups()->childCount(), before + 2);

        f.feed(QStringLiteral(R"({"code":"fight_end"})"));
        // The ended page stays with its last lines until the next fight (or 离开, or a while).
        QVERIFY(second);
        QVERIFY(home->battlePage.isNull());
        QVERIFY(home->endedBattlePage == second);
        QVERIFY(first);
        // Starting a fight deletes the ended page and adds a new one. The unended first page plus
        // the third make the count before + 2 again.
        f.feed(QStringLiteral(R"({"code":"fight_start"})"));
        QVERIFY(second.isNull());
        QVERIFY(first);
        QCOMPARE(f.client->popups()->childCount(), before + 2);
        // Gives a stray command time to arrive before checking that none was sent; this layout
        // ends a fight without a look.
        QTest::qWait(50);
        QVERIFY(gameFrames(f).isEmpty());
    }

    void layoutFollowsTheSettingAtEachMessage()
    {
        ClientFixture f;
        QVERIFY(f.start());
        f.enterHome();
        home::Home *home = f.client->home();
        f.preferences->setInt(QStringLiteral("fight_plane"), 1);
        f.feed(QStringLiteral(R"({"code":"fight_start"})"));
        QPointer<ui::Node> page = home->battlePage;
        QVERIFY(page);
        // Changed in mid-fight: fight_end must go by the value at that moment, not the one in
        // force when the page was opened.
        f.preferences->setInt(QStringLiteral("fight_plane"), 0);
        f.feed(QStringLiteral(R"({"code":"fight_end"})"));
        // The inline layout ends its fight by looking around; the battle page stays open.
        QTRY_COMPARE(gameFrames(f), QStringList{"look"});
        QVERIFY(page);
        QCOMPARE(home->battlePage.data(), page.data());
    }

    void otherLayoutValuesShowNoFight()
    {
        ClientFixture f;
        QVERIFY(f.start());
        f.enterHome();
        // Neither 0 nor 1, so fight_start opens no popup and fight_end sends no look, as it would
        // under 0.
        f.preferences->setInt(QStringLiteral("fight_plane"), 2);
        const int before = f.client->popups()->childCount();
        f.feed(QStringLiteral(R"({"code":"fight_start"})"));
        f.feed(QStringLiteral(R"({"code":"fight_end"})"));
        QTest::qWait(50);
        QCOMPARE(f.client->popups()->childCount(), before);
        QVERIFY(gameFrames(f).isEmpty());
    }

    // Every bad frame is dropped without a crash or a freeze; the connection stays open and the
    // next frame is handled.
    void badFramesAreDropped_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<bool>("binary");
        QTest::newRow("not JSON") << QByteArray("hello") << false;
        QTest::newRow("truncated JSON") << QByteArray(R"({"code":"201","data":"x")") << false;
        QTest::newRow("array") << QByteArray(R"([{"code":"201","data":"x"}])") << false;
        QTest::newRow("JSON string") << QByteArray(R"("201")") << false;
        QTest::newRow("no code") << QByteArray(R"({"data":"x"})") << false;
        QTest::newRow("code as a number") << QByteArray(R"({"code":201,"data":"x"})") << false;
        QTest::newRow("code as null") << QByteArray(R"({"code":null,"data":"x"})") << false;
        QTest::newRow("code in other case")
            << QByteArray(R"({"code":"MAPINFO","data":"x"})") << false;
        QTest::newRow("code with blanks") << QByteArray(R"({"code":" 201 ","data":"x"})") << false;
        QTest::newRow("notice without data") << QByteArray(R"({"code":"201"})") << false;
        QTest::newRow("unknown code") << QByteArray(R"({"code":"teleport","data":"x"})") << false;
        // Just under the connection's message limit; larger ones end the connection.
        QTest::newRow("3 MB frame")
            << (R"({"code":"zz","data":")" + QByteArray(3 * 1024 * 1024, 'a') + R"("})") << false;
        // Nesting this deep would exhaust the stack of a parser that recurses without a limit.
        QTest::newRow("nested 100000 deep")
            << (QByteArray(100000, '[') + QByteArray(100000, ']')) << false;
        // QString::fromUtf8 turns the bad bytes into replacement characters when the frame is
        // sent, so the client receives valid text with junk in front of an otherwise good notice.
        QTest::newRow("invalid UTF-8 decoded")
            << QByteArray("\xff\xfe\xc0\xaf{\"code\":\"201\",\"data\":\"x\"}") << false;
        // The content would be a valid notice as text; only the frame type makes it bad.
        QTest::newRow("binary frame") << QByteArray(R"({"code":"201","data":"x"})") << true;
    }
    void badFramesAreDropped()
    {
        QFETCH(QByteArray, frame);
        QFETCH(bool, binary);
        ClientFixture f;
        QVERIFY(f.start());
        if (binary)
            f.server.sendBinary(0, frame);
        else
            f.server.send(0, QString::fromUtf8(frame));
        // Sent right behind the bad frame on the same connection, so its notice proves that the
        // client still reads and handles messages.
        f.server.send(0, QStringLiteral(R"({"code":"201","data":"next"})"));
        // Exactly one notice may appear. Several bad frames carry code 201 with the data x, so
        // accepting one would raise the count to two or put x in place of next.
        QTRY_COMPARE(f.client->notifier()->launched().size(), 1);
        const ui::Notification expected{QStringLiteral("通知"), QStringLiteral("next")};
        QCOMPARE(f.client->notifier()->launched().constLast(), expected);
        QVERIFY(f.client->clientRoot()->loginInterface()->shown());
        QCOMPARE(f.client->clientRoot()->connection()->openSocket()->state(),
                 QAbstractSocket::ConnectedState);
    }
};

QTEST_GUILESS_MAIN(TestDispatch)
#include "tst_dispatch.moc"
