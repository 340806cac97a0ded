// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ClientRoot.h"
#include "core/InfoMessage.h"
#include "core/SendToServer.h"
#include "home/Home.h"
#include "support/ClientFixture.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/PopupLayer.h"
#include "ui/Template.h"
#include "ui/Toggle.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
// Relies on the layout of a system-details page: child 1 is the box whose first child is the
// message label, and child 2 is the close button. On the start-up page the same box holds the
// "不再显示" toggle as its second child.
QString messageOf(ui::Node *systemDetailsPage)
{
    return qobject_cast<ui::Label *>(systemDetailsPage->child(1)->child(0))->text();
}

// Compared character for character, the line break included.
const QString startText = QStringLiteral(
    "首次进入游戏，直接在输入框输入自己的账号密码，如果未注册游戏将会自动创建新用户。\n"
    "点击关闭该页面。");
} // namespace

// Each test builds its own ClientFixture, sets any preferences before start(), and then reads the
// result from the popup layer, whose children stand in opening order, the topmost last.
class TestRoot : public QObject
{
    Q_OBJECT

private slots:
    void startUpPages_data()
    {
        QTest::addColumn<int>("cardliness");
        QTest::addColumn<int>("hidden"); // the stored "不再显示" (-1 leaves the key missing)
        QTest::addColumn<QStringList>("pages");
        const QString startup = QStringLiteral("systemDetails");
        // The real-name page comes first, so it lies over the start-up page.
        const QStringList both{startup, QStringLiteral("card")};
        // Only the value 1 keeps the real-name page away: a missing key, 0 and 2 all bring it up.
        QTest::newRow("verified") << 1 << -1 << QStringList{startup};
        QTest::newRow("missing") << -1 << -1 << both;
        QTest::newRow("zero") << 0 << -1 << both;
        QTest::newRow("other value") << 2 << -1 << both;
        // A stored 0 counts like a missing key, so only an explicit 1 hides the start-up page.
        QTest::newRow("start-up page unticked") << 1 << 0 << QStringList{startup};
        QTest::newRow("start-up page hidden") << 1 << 1 << QStringList();
        // The two conditions are independent: hiding the start-up page does not hide the real-name
        // page.
        QTest::newRow("hidden, not verified") << -1 << 1 << QStringList{QStringLiteral("card")};
    }
    void startUpPages()
    {
        QFETCH(int, cardliness);
        QFETCH(int, hidden);
        QFETCH(QStringList, pages);
        ClientFixture f(cardliness);
        if (hidden >= 0)
            f.preferences->setInt(ClientRoot::HideStartupPageKey, hidden);
        // The preference has to be in place by now, because the pages are already open when
        // start() returns.
        QVERIFY(f.start());
        QCOMPARE(ClientRoot::of(f.client->root()), f.client->clientRoot());
        // The order counts too: {systemDetails, card} means that card was opened last.
        QCOMPARE(f.popupKinds(), pages);
        if (pages.contains(QStringLiteral("systemDetails")))
            QCOMPARE(messageOf(f.client->popups()->child(0)), startText);
        // Only the login interface is shown.
        QVERIFY(f.client->clientRoot()->loginInterface()->shown());
        QVERIFY(!f.client->clientRoot()->creationInterface()->shown());
        QVERIFY(!f.client->clientRoot()->homeInterface()->shown());
    }

    // Nothing of a client lives outside its root: two in one process, each on its own server,
    // send, show and open pages only for themselves.
    void twoClientsInOneProcessKeepApart()
    {
        ClientFixture a;
        ClientFixture b;
        QVERIFY(a.start());
        QVERIFY(b.start());
        // Different addresses show that each fixture runs a server of its own, without which the
        // lists of sent commands below could not tell the clients apart.
        QVERIFY(a.deployment.ws != b.deployment.ws);

        // The pages serve as senders: sendToServer() is given only a node, so the node alone has
        // to lead to the right connection.
        ui::Node *pageOfA = a.client->popups()->top();
        ui::Node *pageOfB = b.client->popups()->top();
        QVERIFY(pageOfA && pageOfB);
        QCOMPARE(ClientRoot::of(pageOfA), a.client->clientRoot());
        QCOMPARE(ClientRoot::of(pageOfB), b.client->clientRoot());

        QVERIFY(sendToServer(pageOfA, QStringLiteral("look")));
        QVERIFY(sendToServer(pageOfB, QStringLiteral("score")));
        // Both sides are synced before either list is read, so a command that went to the wrong
        // server would show as an extra entry there.
        QVERIFY(a.sync());
        QVERIFY(b.sync());
        QCOMPARE(a.sentSinceLastCheck(), QStringList{QStringLiteral("look")});
        QCOMPARE(b.sentSinceLastCheck(), QStringList{QStringLiteral("score")});

        a.enterHome();
        QVERIFY(a.client->clientRoot()->homeInterface()->shown());
        QVERIFY(!b.client->clientRoot()->homeInterface()->shown());
        QVERIFY(b.client->clientRoot()->loginInterface()->shown());

        // Counted just before the other client opens its page, so the check does not depend on how
        // many pages the start left open.
        const int pagesOfB = int(b.popupKinds().size());
        a.client->clientRoot()->infoMessage()->openSettings();
        QCOMPARE(a.popupKinds().constLast(), QStringLiteral("settings"));
        QCOMPARE(int(b.popupKinds().size()), pagesOfB);
    }

    void nodesOutsideALiveSceneHaveNoRoot()
    {
        ClientFixture f;
        QVERIFY(f.start());
        // Belongs to no client, although one is running: the lookup must not fall back to
        // whichever client happens to exist.
        ui::Node loose;
        QCOMPARE(ClientRoot::of(&loose), nullptr);
        QCOMPARE(ClientRoot::of(nullptr), nullptr);
        QVERIFY(!sendToServer(&loose, QStringLiteral("look")));
    }

    void notShowingTheStartUpPageAgainIsRemembered_data()
    {
        QTest::addColumn<QList<bool>>("ticks"); // the toggle's states, in order
        QTest::addColumn<bool>("shownAgain");
        // The last state decides, not whether the toggle was ever touched: {true, false} ends
        // unticked, so the page returns.
        QTest::newRow("closed untouched") << QList<bool>{} << true;
        QTest::newRow("ticked") << QList<bool>{true} << false;
        QTest::newRow("ticked, then unticked") << QList<bool>{true, false} << true;
    }
    void notShowingTheStartUpPageAgainIsRemembered()
    {
        QFETCH(QList<bool>, ticks);
        QFETCH(bool, shownAgain);
        // Declared outside the block because the directory is deleted with this object, and both
        // clients need the file in it.
        QTemporaryDir kept;
        const QString file = kept.filePath(QStringLiteral("prefs.ini"));
        {
            // The block ends the first client and its Preferences before the second client opens
            // the same file.
            ClientFixture f;
            f.preferences = std::make_unique<core::Preferences>(file);
            // Written to the replacement store, since start() reads that one. With 1 the real-name
            // page stays away, so the start-up page is child 0 and closing it leaves no popup.
            f.preferences->setInt(QStringLiteral("cardliness"), 1);
            QVERIFY(f.start());
            ui::Node *page = f.client->popups()->child(0);
            auto *hide = qobject_cast<ui::Toggle *>(page->child(1)->child(1));
            QVERIFY(hide);
            QCOMPARE(hide->label()->text(), QStringLiteral("不再显示"));
            QVERIFY(!hide->isOn());
            for (const bool tick : ticks)
                hide->setIsOn(tick);
            qobject_cast<ui::Button *>(page->child(2))->tap();
            QVERIFY(f.popupKinds().isEmpty());
        }
        ClientFixture again;
        // Takes both the tick and the cardliness of 1 from the file the first client left.
        again.preferences = std::make_unique<core::Preferences>(file);
        QVERIFY(again.start());
        QCOMPARE(again.popupKinds().contains(QStringLiteral("systemDetails")), shownAgain);
        // Other system-details pages never offer the toggle.
        again.client->clientRoot()->infoMessage()->openSystemDetails(QStringLiteral("x"));
        // One child means the message label alone; on the start-up page the box has the toggle as
        // well.
        QCOMPARE(again.client->popups()->sceneChildren().constLast()->child(1)->childCount(), 1);
    }

    void systemDetailsPagesKeepTheirOwnText()
    {
        ClientFixture f;
        QVERIFY(f.start());
        InfoMessage *info = f.client->clientRoot()->infoMessage();
        info->openSystemDetails(QStringLiteral("一"));
        info->openSystemDetails(QStringLiteral("二"));
        const QList<ui::Node *> pages = f.client->popups()->sceneChildren();
        // The start-up page is at index 0, so the two opened here are at 1 and 2.
        QCOMPARE(pages.size(), 3);
        QCOMPARE(messageOf(pages.at(1)), QStringLiteral("一"));
        QCOMPARE(messageOf(pages.at(2)), QStringLiteral("二"));
        // The prototype holds the text opened last, so the first page shows "一" only if it has a
        // text of its own.
        QCOMPARE(messageOf(info->systemDetails->prototype()), QStringLiteral("二"));
    }

    void closeControlClosesItsOwnPage()
    {
        ClientFixture f;
        QVERIFY(f.start());
        f.client->clientRoot()->infoMessage()->openSystemDetails(QStringLiteral("x"));
        // A QPointer becomes null when its object is destroyed, so the check after the tap proves
        // that the page is gone and not merely hidden.
        QPointer<ui::Node> first = f.client->popups()->child(0);
        QPointer<ui::Node> second = f.client->popups()->child(1);
        // Taps the lower page while another lies over it; closing simply the topmost page would
        // fail here.
        qobject_cast<ui::Button *>(first->child(2))->tap();
        QVERIFY(first.isNull());
        QCOMPARE(f.client->popups()->childCount(), 1);
        QCOMPARE(f.client->popups()->child(0), second.data());
    }

    void secondBattlePageTakesTheReference()
    {
        ClientFixture f;
        QVERIFY(f.start());
        InfoMessage *info = f.client->clientRoot()->infoMessage();
        info->openBattlePage();
        QPointer<ui::Node> first = f.client->home()->battlePage;
        info->openBattlePage();
        QPointer<ui::Node> second = f.client->home()->battlePage;
        // Opening a second battle page neither reuses nor closes the first; only the reference in
        // home moves on.
        QVERIFY(first && second && first != second);
        QCOMPARE(first->sceneParent(), f.client->popups());
        // A closed battle page reads as not open.
        f.client->popups()->close(second);
        // The reference does not go back to the first page, which stays alive but no longer counts
        // as the open battle page.
        QVERIFY(!f.client->home()->battlePageOpen());
        QVERIFY(first);
    }

    void forumClosesRightAfterItOpens()
    {
        ClientFixture f;
        QVERIFY(f.start());
        f.client->clientRoot()->infoMessage()->openForum();
        QPointer<ui::Node> forum = f.client->popups()->sceneChildren().constLast();
        QCOMPARE(forum->kind(), QStringLiteral("forum"));
        // The page is still there when openForum() returns. It goes away only once the event loop
        // runs, hence the waiting check that follows.
        QVERIFY(forum->activeInHierarchy());
        QTRY_VERIFY(forum.isNull());
        QCOMPARE(f.popupKinds(), QStringList{QStringLiteral("systemDetails")});
    }

    void notificationsCarryTitleAndTextUnchanged()
    {
        ClientFixture f;
        QVERIFY(f.start());
        // The markup in the text shows that it reaches the notifier neither stripped nor escaped.
        f.client->clientRoot()->infoMessage()->showNotification(QStringLiteral("通知："),
                                                                QStringLiteral("<b>x</b>"));
        const ui::Notification expected{QStringLiteral("通知："), QStringLiteral("<b>x</b>")};
        QCOMPARE(f.client->notifier()->launched().constLast(), expected);
    }
};

QTEST_GUILESS_MAIN(TestRoot)
#include "tst_root.moc"
