// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/NavButton.h"
#include "common/RepeatedTapFilter.h"
#include "core/ClientRoot.h"
#include "core/InfoMessage.h"
#include "fight/BattleButtonPanel.h"
#include "home/BackAction.h"
#include "home/Home.h"
#include "home/HomeStatusPanel.h"
#include "home/LogAndChat.h"
#include "home/NavigationBar.h"
#include "home/RoomStatusPanel.h"
#include "panels/ShopPanel.h"
#include "support/ClientFixture.h"
#include "support/Frames.h"
#include "ui/Button.h"
#include "ui/Container.h"
#include "ui/PopupLayer.h"
#include "world/Compass.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {

// Reads a page of Home by its property name, so data rows can name pages as text. A name that is
// no such property gives a null pointer, and the callers use the result unchecked: a misspelt row
// crashes instead of failing.
ui::Node *page(home::Home *home, const QString &field)
{
    return home->property(field.toLatin1().constData()).value<ui::Node *>();
}

// Each entry must be a property name that page() can resolve. backAction() hides all of these
// before it opens what its row lists.
const QStringList mainPages = {"homePage",     "roomView",      "characterPanel",   "skillPanel",
                               "taskPanel",    "sectListPanel", "sectDetailsPanel", "shopPanel",
                               "worldMapPage", "alertPage"};

QString hpFrame(const QString &status)
{
    return frames::game(QStringLiteral("hp"), status);
}

// Both values go in as raw JSON, without added quotes. That lets a row choose the type:
// pool("null", "30") gives a null maximum, and pool("\"40\"", "\"10\"") gives numbers written as
// text. Mind the order: maximum first, while the panels show current/maximum.
QString pool(const QString &max, const QString &current)
{
    return QStringLiteral("{\"max\":%1,\"current\":%2}").arg(max, current);
}

// A complete, valid status in which nei and jing are full unless given. Some tests swap out
// "pot":7 or the title by text replacement, so a change in the spelling here would turn those
// replacements into no-ops without an error.
QString status(const QString &hp, const QString &nei = pool("10", "10"),
               const QString &jing = pool("10", "10"))
{
    return QStringLiteral("{\"hp\":%1,\"nei\":%2,\"jing\":%3,\"pot\":7,\"text\":\"经验 12\","
                          "\"title\":\"少侠\",\"name\":\"林平之\"}")
        .arg(hp, nei, jing);
}

// The entries are passed on as text and not parsed here, so a test can also send broken JSON.
QString navigation(const QString &entries)
{
    return frames::game(QStringLiteral("new_navigation"), entries);
}

} // namespace

class TestHomeShell : public QObject
{
    Q_OBJECT

    // The home interface with the navigation request already on the wire and the start-up pages
    // read and closed.
    bool playing(ClientFixture &f, int &baseline)
    {
        if (!f.start())
            return false;
        ui::PopupLayer *popups = f.client->popups();
        // Closes from the last child down. The loop ends only because close() lowers childCount()
        // at once; a delayed removal would keep it spinning.
        while (popups->childCount() > 0)
            popups->close(popups->child(popups->childCount() - 1));
        f.enterHome();
        // Marked after entering home, so sentSince(baseline) leaves out the navigation request and
        // shows just what the test itself caused.
        baseline = f.mark();
        return true;
    }

private slots:
    // opened: what is opened, in this order: fields of Home, "otherExits" (the room view's other
    // exits panel) or "popup:<kind>" (a popup page). closed: what the back action closes.
    void backAction_data()
    {
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QString>("closed");
        QTest::addColumn<QStringList>("sent");

        QTest::newRow("home page") << QStringList{"homePage"} << QString() << QStringList();
        // Nothing closes here: going back from the room only asks the server, and the room view
        // stays shown until the answer arrives.
        QTest::newRow("room view")
            << QStringList{"roomView"} << QString() << QStringList{"returnHome"};
        QTest::newRow("panel over the room view")
            << QStringList{"roomView", "taskPanel"} << "taskPanel" << QStringList();
        // The home page is never what back closes, so the shop goes although the home page was
        // shown after it.
        QTest::newRow("panel under the home page shown later")
            << QStringList{"shopPanel", "homePage"} << "shopPanel" << QStringList();
        // This row and the next open the same two panels in opposite orders. A fixed priority
        // between them would fail one of the rows.
        QTest::newRow("skills over attributes")
            << QStringList{"characterPanel", "skillPanel"} << "skillPanel" << QStringList();
        QTest::newRow("attributes over skills")
            << QStringList{"skillPanel", "characterPanel"} << "characterPanel" << QStringList();
        QTest::newRow("details over the sect list")
            << QStringList{"sectListPanel", "sectDetailsPanel"} << "sectDetailsPanel"
            << QStringList();
        QTest::newRow("sect list over the shop")
            << QStringList{"shopPanel", "sectListPanel"} << "sectListPanel" << QStringList();
        // The exits panel is part of the room view, yet it takes the back action first: it closes
        // and no "returnHome" is sent.
        QTest::newRow("other exits over the room view")
            << QStringList{"roomView", "otherExits"} << "otherExits" << QStringList();
        QTest::newRow("panel over the room view's other exits")
            << QStringList{"roomView", "otherExits", "taskPanel"} << "taskPanel" << QStringList();
        QTest::newRow("world map over a panel")
            << QStringList{"shopPanel", "worldMapPage"} << "worldMapPage" << QStringList();
        QTest::newRow("alert over the world map")
            << QStringList{"roomView", "worldMapPage", "alertPage"} << "alertPage" << QStringList();
        // A popup page goes before any main page, so the alert page opened earlier stays.
        QTest::newRow("settings over the room view")
            << QStringList{"roomView", "alertPage", "popup:settings"} << "popup:settings"
            << QStringList();
        QTest::newRow("system details over settings")
            << QStringList{"roomView", "popup:settings", "popup:systemDetails"}
            << "popup:systemDetails" << QStringList();
        // Back does nothing at all here. Without the fight's page the same room view would send
        // "returnHome", as in the second row.
        QTest::newRow("a fight's page stays and covers the room view")
            << QStringList{"roomView", "popup:battle"} << QString() << QStringList();
    }
    void backAction()
    {
        QFETCH(QStringList, opened);
        QFETCH(QString, closed);
        QFETCH(QStringList, sent);
        ClientFixture f;
        int baseline = 0;
        QVERIFY(playing(f, baseline));
        home::Home *home = f.client->home();
        auto *room = home->roomView->component<world::Compass>();
        InfoMessage *info = f.client->clientRoot()->infoMessage();
        // Entering home leaves the home page shown. Hiding all the pages makes each row start from
        // none, so its list alone decides what is open.
        for (const QString &field : mainPages)
            page(home, field)->hide();
        // Opened strictly in the row's order, since that order decides what back closes.
        for (const QString &what : opened) {
            if (what == QLatin1String("otherExits"))
                room->openOtherExits();
            else if (what == QLatin1String("popup:settings"))
                info->openSettings();
            else if (what == QLatin1String("popup:systemDetails"))
                info->openSystemDetails(QStringLiteral("详情"));
            else if (what == QLatin1String("popup:battle"))
                info->openBattlePage();
            else
                page(home, what)->show();
        }
        // Taken after the opening and before the back action, so the comparison below shows just
        // what back changed among the popups.
        const QStringList popupsBefore = f.popupKinds();

        home->topBar->component<home::BackAction>()->goBack();

        QCOMPARE(f.sentSince(baseline), sent);
        QStringList popupsAfter = popupsBefore;
        // The popup that closes must be the last of the kinds: with settings and systemDetails
        // open, settings remains.
        if (closed.startsWith(QLatin1String("popup:")))
            popupsAfter.removeLast();
        QCOMPARE(f.popupKinds(), popupsAfter);
        for (const QString &what : opened) {
            // Popups are no fields of Home and were compared above.
            if (what.startsWith(QLatin1String("popup:")))
                continue;
            const bool shown = what == QLatin1String("otherExits") ? room->otherExitsPanel->shown()
                                                                   : page(home, what)->shown();
            // Only the page named in "closed" may be hidden. A row that names none expects
            // everything it opened to be still shown.
            QVERIFY2(shown == (what != closed), qPrintable(what));
        }
    }

    // Whatever opened last is what the player sees; closing it shows what lay below.
    void frontPageFollowsTheOpeningOrder()
    {
        ClientFixture f;
        int baseline = 0;
        QVERIFY(playing(f, baseline));
        home::Home *home = f.client->home();
        QCOMPARE(home->front(), home->homePage);

        f.feed(frames::game(QStringLiteral("enterMap")));
        QCOMPARE(home->front(), home->roomView);
        f.feed(frames::game(QStringLiteral("new_task"), frames::json("[]")));
        QCOMPARE(home->front(), home->taskPanel);
        f.feed(frames::game(QStringLiteral("new_shop"), frames::json("{'items':[]}")));
        QCOMPARE(home->front(), home->shopPanel);
        QSignalSpy frontChanges(home, &home::Home::frontChanged);
        // A panel that is asked for again comes back to the front.
        frontChanges.clear();
        // The task panel is still open under the shop, so this frame raises it instead of opening
        // it afresh. The order is now room, shop, tasks, and the front changes once.
        f.feed(frames::game(QStringLiteral("new_task"), frames::json("[]")));
        QCOMPARE(home->front(), home->taskPanel);
        QCOMPARE(frontChanges.size(), 1);

        auto *ding = home->topBar->component<home::BackAction>();
        QVERIFY(ding->canGoBack());
        // Closing follows the new order: tasks first, then the shop, then the room is in front.
        ding->goBack();
        QCOMPARE(home->front(), home->shopPanel);
        ding->goBack();
        QCOMPARE(home->front(), home->roomView);
        QVERIFY(!home->homePage->shown());
        // Both commands come from entering the room. Opening and closing the panels sent nothing.
        QCOMPARE(f.sentSince(baseline), (QStringList{"look", "combatcmd"}));
        // With just the room left, back sends the request. The front moves to the home page when
        // the server's "returnHome" frame comes in below.
        QCOMPARE(f.sentBy([ding] { ding->goBack(); }), QStringList{"returnHome"});

        f.feed(frames::game(QStringLiteral("returnHome")));
        QCOMPARE(home->front(), home->homePage);
        QVERIFY(!ding->canGoBack());
    }

    // Closing a panel that was opened from the room view lands on the room view again, whoever
    // closes it; from the home page it lands on the home page.
    void closingReturnsToWhereThePanelWasOpened_data()
    {
        // "open" and "close" are whole frames to feed. A row without a close frame closes its
        // panel with the back action; the others let the server close it.
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("panel");
        const QString task = frames::game(QStringLiteral("new_task"), frames::json("[]"));
        const QString list = frames::game(QStringLiteral("new_martialArt"), frames::json("[]"));
        const QString details = frames::game(QStringLiteral("new_martialArt_f2"),
                                             frames::json("{'buttons':[],'npcs':[]}"));
        const QString shop = frames::game(QStringLiteral("new_shop"), frames::json("{'items':[]}"));
        QTest::newRow("task, back") << task << QString() << "taskPanel";
        QTest::newRow("task, close_task")
            << task << frames::game(QStringLiteral("close_task")) << "taskPanel";
        QTest::newRow("sect list, back") << list << QString() << "sectListPanel";
        QTest::newRow("sect details, back") << details << QString() << "sectDetailsPanel";
        QTest::newRow("sect details, close_f2")
            << details << frames::game(QStringLiteral("close_f2")) << "sectDetailsPanel";
        QTest::newRow("shop, back") << shop << QString() << "shopPanel";
    }
    void closingReturnsToWhereThePanelWasOpened()
    {
        QFETCH(QString, open);
        QFETCH(QString, close);
        QFETCH(QString, panel);
        ClientFixture f;
        int baseline = 0;
        QVERIFY(playing(f, baseline));
        home::Home *home = f.client->home();
        auto *ding = home->topBar->component<home::BackAction>();
        // Used twice, so both halves of the test close the panel in the same way.
        auto closeIt = [&] {
            if (close.isEmpty())
                ding->goBack();
            else
                f.feed(close);
        };

        // First half: opened from the home page, so that is where closing must land.
        f.feed(open);
        closeIt();
        QVERIFY(!page(home, panel)->shown());
        QCOMPARE(home->front(), home->homePage);

        // Second half: the same panel, now opened over the room view. It was closed before, so
        // this also covers opening it a second time.
        f.feed(frames::game(QStringLiteral("enterMap")));
        f.feed(open);
        QCOMPARE(home->front(), page(home, panel));
        closeIt();
        QVERIFY(!page(home, panel)->shown());
        QVERIFY(!home->homePage->shown());
        QCOMPARE(home->front(), home->roomView);
        // The back action still works there.
        ding->goBack();
        // A single "returnHome", from the last step. The back action used to close the panel added
        // none, in either half.
        QCOMPARE(f.sentSince(baseline), (QStringList{"look", "combatcmd", "returnHome"}));
    }

    // The character and skill panels hide the room view when they open over it and show it
    // again when they close: the room lies under the front panel meanwhile (a tablet keeps it in
    // sight beside the panel), and no longer once the room or the home page is back.
    void roomLiesUnderAPanelThatHidIt_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<bool>("fromRoom");
        QTest::addColumn<bool>("under");
        const QString score =
            frames::game(QStringLiteral("newScore"), frames::json("{'items':[]}"));
        const QString skills = frames::game(QStringLiteral("new_skill"), frames::json("[]"));
        const QString task = frames::game(QStringLiteral("new_task"), frames::json("[]"));
        QTest::newRow("attributes from the room") << score << true << true;
        QTest::newRow("skills from the room") << skills << true << true;
        // No room was entered in this row, so there is none to lie under the panel.
        QTest::newRow("attributes from home") << score << false << false;
        // The task panel leaves the room shown: it is beside the room already.
        QTest::newRow("tasks from the room") << task << true << false;
    }
    void roomLiesUnderAPanelThatHidIt()
    {
        QFETCH(QString, open);
        QFETCH(bool, fromRoom);
        QFETCH(bool, under);
        ClientFixture f;
        int baseline = 0;
        QVERIFY(playing(f, baseline));
        home::Home *home = f.client->home();
        // Attached before the room is entered, so the count of 1 also shows that entering the room
        // alone does not signal a change.
        QSignalSpy changes(home, &home::Home::roomUnderFrontChanged);
        if (fromRoom)
            f.feed(frames::game(QStringLiteral("enterMap")));
        f.feed(open);
        QCOMPARE(home->roomUnderFront(), under);
        QCOMPARE(changes.size(), under ? 1 : 0);
        // The rest concerns panels that hide the room; the other rows have nothing to bring back.
        if (!under)
            return;
        // Hidden and "under the front" hold together: the room view itself is not shown while
        // roomUnderFront() is true.
        QVERIFY(!home->roomView->shown());

        // Back shows the room again.
        home->topBar->component<home::BackAction>()->goBack();
        QVERIFY(home->roomView->shown());
        QVERIFY(!home->roomUnderFront());
        // Sent home by the server while the panel lies over the room: nothing is under it.
        f.feed(open);
        QVERIFY(home->roomUnderFront());
        // Unlike back, this must drop the room under the panel without showing it again, or the
        // home page would still count a room below.
        f.feed(frames::game(QStringLiteral("returnHome")));
        QVERIFY(home->homePage->shown());
        QVERIFY(!home->roomUnderFront());
    }

    void panelSwitchSwapsTheRoomViewsButtonPanels()
    {
        ClientFixture f;
        QVERIFY(f.start());
        f.enterHome();
        home::Home *home = f.client->home();
        auto *ding = home->topBar->component<home::BackAction>();
        // The buttons for the room are hidden on the home page and appear with the room view.
        QVERIFY(!ding->worldButtons->shown());
        f.feed(frames::game(QStringLiteral("enterMap")));
        QVERIFY(ding->worldButtons->shown());

        // Records which children of the room view are shown. Comparing whole snapshots keeps the
        // test free of the names of the panels that are swapped.
        QList<bool> before;
        for (ui::Node *child : home->roomView->sceneChildren())
            before.append(child->shown());
        // The switch is taken by position. The label check below catches a change in the order of
        // the buttons before the wrong one is tapped.
        auto *switchControl = qobject_cast<ui::Button *>(ding->worldButtons->child(0));
        QVERIFY(switchControl);
        QCOMPARE(switchControl->label()->text(), QStringLiteral("切换"));
        switchControl->tap();
        QList<bool> after;
        for (ui::Node *child : home->roomView->sceneChildren())
            after.append(child->shown());
        QVERIFY(before != after);
        // The second tap must restore exactly the first state, so the switch goes between two
        // arrangements and leaves no extra panel open.
        switchControl->tap();
        after.clear();
        for (ui::Node *child : home->roomView->sceneChildren())
            after.append(child->shown());
        QCOMPARE(after, before);
    }

    void navigationIsRequestedOnceAndBuiltOnce()
    {
        ClientFixture f;
        QVERIFY(f.start());
        // Gives the event loop time to send something unasked. Starting the client alone must send
        // nothing; the request belongs to entering home.
        QTest::qWait(50);
        QVERIFY(f.sent().isEmpty());
        f.enterHome();
        home::Home *home = f.client->home();
        auto *nav = home->homePage->component<home::NavigationBar>();

        // Leaving and coming back to the home page does not ask again.
        f.feed(frames::game(QStringLiteral("enterMap")));
        f.feed(frames::game(QStringLiteral("returnHome")));
        // Counts from the very start and not from a baseline, so that "mycmds" is included and
        // seen to go out once.
        QCOMPARE(f.sentSince(0), (QStringList{"mycmds", "look", "combatcmd"}));

        // An empty list builds no buttons and does not use up the one build: the next frame still
        // fills the bar.
        f.feed(navigation(QStringLiteral("[]")));
        QCOMPARE(nav->container->childCount(), 0);
        f.feed(navigation(QStringLiteral("[{\"cmds\":\"score\",\"text\":\"属性\"},"
                                         "{\"cmds\":\"\",\"text\":\"空\"}]")));
        // Arrives when the bar already has buttons and is ignored, so the two from the frame
        // before remain and "技能" does not appear.
        f.feed(navigation(QStringLiteral("[{\"cmds\":\"skills\",\"text\":\"技能\"}]")));
        QCOMPARE(nav->container->childCount(), 2);
        auto *first = qobject_cast<ui::Button *>(nav->container->child(0));
        auto *second = qobject_cast<ui::Button *>(nav->container->child(1));
        QCOMPARE(first->label()->text(), QStringLiteral("属性"));
        QCOMPARE(first->component<common::NavButton>()->command, QStringLiteral("score"));
        QCOMPARE(second->label()->text(), QStringLiteral("空"));

        const int before = f.mark();
        first->tap();
        // This button has an empty command. It is built and can be tapped, but sends nothing, so
        // "score" stands alone below.
        second->tap();
        QCOMPARE(f.sentSince(before), QStringList{"score"});
    }

    void badNavigationEntryStopsThere_data()
    {
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QStringList>("labels");
        // Entries are built one by one up to the first bad one. "甲" stays, and "丙" is not built
        // although it is valid itself.
        QTest::newRow("missing text") << QStringLiteral("[{\"cmds\":\"a\",\"text\":\"甲\"},"
                                                        "{\"cmds\":\"b\"},"
                                                        "{\"cmds\":\"c\",\"text\":\"丙\"}]")
                                      << QStringList{"甲"};
        // A number is not turned into text for the command; the entry counts as bad, and no button
        // is built for it.
        QTest::newRow("number command")
            << QStringLiteral("[{\"cmds\":5,\"text\":\"甲\"}]") << QStringList();
        QTest::newRow("entry not an object")
            << QStringLiteral("[{\"cmds\":\"a\",\"text\":\"甲\"},\"b\"]") << QStringList{"甲"};
        // The object has the right keys, but a single entry outside an array is not accepted.
        QTest::newRow("not an array")
            << QStringLiteral("{\"cmds\":\"a\",\"text\":\"甲\"}") << QStringList();
        QTest::newRow("not JSON") << QStringLiteral("[{") << QStringList();
    }
    void badNavigationEntryStopsThere()
    {
        QFETCH(QString, entries);
        QFETCH(QStringList, labels);
        ClientFixture f;
        QVERIFY(f.start());
        f.enterHome();
        auto *nav = f.client->home()->homePage->component<home::NavigationBar>();
        f.feed(navigation(entries));
        QStringList shown;
        // Collects the labels in child order, so the comparison checks the order of the buttons as
        // well as their number.
        for (ui::Node *child : nav->container->sceneChildren())
            shown.append(qobject_cast<ui::Button *>(child)->label()->text());
        QCOMPARE(shown, labels);
    }

    // Like every code whose payload is JSON text, "data" must be a string holding it.
    void navigationDataThatIsNoTextIsIgnored_data()
    {
        // The first two rows carry content that would be valid as text, so it is the type of
        // "data" alone that makes the bar ignore them.
        QTest::addColumn<QJsonValue>("data");
        QTest::newRow("array") << frames::json("[{'cmds':'score','text':'属性'}]");
        QTest::newRow("object") << frames::json("{'cmds':'score','text':'属性'}");
        QTest::newRow("number") << QJsonValue(5);
    }
    void navigationDataThatIsNoTextIsIgnored()
    {
        QFETCH(QJsonValue, data);
        ClientFixture f;
        QVERIFY(f.start());
        f.enterHome();
        auto *nav = f.client->home()->homePage->component<home::NavigationBar>();
        // The value goes in as it is, where navigation() would pass text.
        f.feed(frames::raw(QStringLiteral("new_navigation"), data));
        QCOMPARE(nav->container->childCount(), 0);
        // The bar is still empty, so the next valid message fills it.
        f.feed(navigation(QStringLiteral("[{\"cmds\":\"skills\",\"text\":\"技能\"}]")));
        QCOMPARE(nav->container->childCount(), 1);
    }

    void statusBars_data()
    {
        QTest::addColumn<QString>("hp");
        QTest::addColumn<QString>("text");
        // The filled share of the bar, current divided by maximum. Each panel multiplies it by its
        // own full width.
        QTest::addColumn<float>("fill");

        QTest::newRow("full") << pool("100", "100") << "100/100" << 1.0f;
        QTest::newRow("half") << pool("200", "100") << "100/200" << 0.5f;
        // A maximum of 0 must give an empty bar and not a division by zero; the text still shows
        // both numbers.
        QTest::newRow("max 0") << pool("0", "30") << "30/0" << 0.0f;
        QTest::newRow("current 0") << pool("80", "0") << "0/80" << 0.0f;
        // A null counts as 0, and so does the text "null" in the next row.
        QTest::newRow("null max") << pool("null", "30") << "30/0" << 0.0f;
        QTest::newRow("text null current") << pool("50", "\"null\"") << "0/50" << 0.0f;
        QTest::newRow("digits as text") << pool("\"40\"", "\"10\"") << "10/40" << 0.25f;
        // The share is not limited to the full bar: 150 of 100 gives 1.5, so the home page's line
        // becomes 420 wide.
        QTest::newRow("over the maximum") << pool("100", "150") << "150/100" << 1.5f;
        // Negative values pass through too: -20 of 100 gives -0.2 and a width of -56 on the home
        // page.
        QTest::newRow("negative") << pool("100", "-20") << "-20/100" << -0.2f;
    }
    void statusBars()
    {
        QFETCH(QString, hp);
        QFETCH(QString, text);
        QFETCH(float, fill);
        ClientFixture f;
        QVERIFY(f.start());
        f.enterHome();
        home::Home *home = f.client->home();
        // The room must be entered before the status comes in, because its bars have no width
        // until the room view has been shown.
        f.feed(frames::game(QStringLiteral("enterMap")));
        f.feed(hpFrame(status(hp, pool("10", "5"))));

        auto *panel = home->homePage->component<home::HomeStatusPanel>();
        auto *room = home->roomView->component<home::RoomStatusPanel>();
        QCOMPARE(panel->hpText->text(), text);
        QCOMPARE(room->hpText->text(), text);
        // A full bar is 280 wide on the home page and 360 in the room view. The "half" row
        // therefore expects 140 and 180.
        QCOMPARE(panel->hpLine->width(), fill * 280.0f);
        QCOMPARE(room->hpLine->width(), fill * 360.0f);
        QCOMPARE(panel->neiText->text(), QStringLiteral("5/10"));
        // nei is 5 of 10 in every row, so half of 360. The jing bar below keeps its default of 10
        // of 10 and is full, whatever hp holds.
        QCOMPARE(room->neiLine->width(), 180.0f);
        QCOMPARE(panel->jingLine->width(), 280.0f);
        QCOMPARE(room->potential->text(), QStringLiteral("潜能：7"));
        QCOMPARE(panel->statusText->text(), QStringLiteral("经验 12"));
        QCOMPARE(panel->nickTitle->text(), QStringLiteral("【少侠】"));
        QCOMPARE(panel->nickName->text(), QStringLiteral("林平之"));
    }

    void roomViewNeverShownGivesZeroWidth()
    {
        ClientFixture f;
        QVERIFY(f.start());
        f.enterHome();
        home::Home *home = f.client->home();
        auto *room = home->roomView->component<home::RoomStatusPanel>();
        // The room panel has no bar width yet, since the room view has not been shown.
        QCOMPARE(room->barWidth, 0.0f);
        f.feed(hpFrame(status(pool("100", "100"))));
        QCOMPARE(room->hpText->text(), QStringLiteral("100/100"));
        // The text is set at once, but the line is the share times the bar width: 1 times 0 is 0.
        // The home page's line has its full 280 from the same message.
        QCOMPARE(room->hpLine->width(), 0.0f);
        QCOMPARE(home->homePage->component<home::HomeStatusPanel>()->hpLine->width(), 280.0f);

        f.feed(frames::game(QStringLiteral("enterMap")));
        QCOMPARE(room->barWidth, 360.0f);
        // Sent again because the first status was worked out with a width of 0. With the width now
        // 360, the same values fill the bar.
        f.feed(hpFrame(status(pool("100", "100"))));
        QCOMPARE(room->hpLine->width(), 360.0f);
    }

    void emptyTitleKeepsItsBrackets()
    {
        ClientFixture f;
        QVERIFY(f.start());
        f.enterHome();
        QString s = status(pool("1", "1"));
        // Relies on status() writing the title exactly like this; otherwise the title would stay
        // and the check would fail.
        s.replace(QStringLiteral("\"少侠\""), QStringLiteral("\"\""));
        f.feed(hpFrame(s));
        auto *panel = f.client->home()->homePage->component<home::HomeStatusPanel>();
        QCOMPARE(panel->nickTitle->text(), QStringLiteral("【】"));
    }

    void badStatusKeepsWhatWasSet_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("hpText");
        QTest::addColumn<QString>("neiText");
        QTest::addColumn<QString>("potential");

        // The values are applied in turn: hp is already 3/9 when nei turns out to be bad, so nei
        // keeps its earlier 1/1.
        QTest::newRow("nei current a word")
            << status(pool("9", "3"), pool("10", "\"many\"")) << "3/9"
            << "1/1"
            << "潜能：0";
        // A pool that is missing altogether stops the message before anything is set. Even the
        // valid hp of 3/9 is not shown.
        QTest::newRow("jing missing")
            << QStringLiteral(
                   "{\"hp\":{\"max\":9,\"current\":3},\"nei\":{\"max\":9,\"current\":3}}")
            << "1/1"
            << "1/1"
            << "潜能：0";
        // The fault comes last here, so hp and nei are both updated. 1.5 is neither rounded nor
        // cut to 1; the potential stays at 0.
        QTest::newRow("pot a fraction")
            << status(pool("9", "3"), pool("8", "4"))
                   .replace(QStringLiteral("\"pot\":7"), QStringLiteral("\"pot\":1.5"))
            << "3/9"
            << "4/8"
            << "潜能：0";
        QTest::newRow("data not JSON") << QStringLiteral("hp") << "1/1"
                                       << "1/1"
                                       << "潜能：0";
    }
    void badStatusKeepsWhatWasSet()
    {
        QFETCH(QString, status);
        QFETCH(QString, hpText);
        QFETCH(QString, neiText);
        QFETCH(QString, potential);
        ClientFixture f;
        QVERIFY(f.start());
        f.enterHome();
        f.feed(frames::game(QStringLiteral("enterMap")));
        // A good status first, so there is something to keep: 1/1 for hp and nei, and a potential
        // of 0. The "::" is needed because the fetched variable named status hides the function.
        f.feed(hpFrame(::status(pool("1", "1"), pool("1", "1"))
                           .replace(QStringLiteral("\"pot\":7"), QStringLiteral("\"pot\":null"))));
        f.feed(hpFrame(status));
        // The home page is handled first; a fault there also ends the message for the room view.
        home::Home *home = f.client->home();
        auto *panel = home->homePage->component<home::HomeStatusPanel>();
        QCOMPARE(panel->hpText->text(), hpText);
        QCOMPARE(panel->neiText->text(), neiText);
        // Read from the room view, which shows whether the message got that far. The status rows
        // built by status() carry a pot of 7 or 1.5, and neither may appear.
        QCOMPARE(home->roomView->component<home::RoomStatusPanel>()->potential->text(), potential);
    }
    // A move, a log button or a shop row tapped twice within the filter's interval sends once;
    // a tap after it sends again.
    void secondTapWithinTheIntervalIsIgnored_data()
    {
        // "where" tells the test which container holds the button that the frame creates. All rows
        // use the command "practice", so one expectation fits them all.
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("where");
        QTest::newRow("log button")
            << frames::text(QStringLiteral("教头"),
                            QJsonArray{QJsonObject{{"name", "练习"}, {"cmd", "practice"}}})
            << "log";
        QTest::newRow("battle move")
            << frames::game(QStringLiteral("fight_skill"),
                            QJsonArray{QJsonObject{{"name", "准备出招"}, {"cmd", "practice"}}})
            << "move";
        QTest::newRow("shop row")
            << frames::game(QStringLiteral("new_shop"),
                            QJsonObject{{"items", QJsonArray{QJsonObject{{"name", "米酒"},
                                                                         {"cmd", "practice"},
                                                                         {"money", "5"},
                                                                         {"info", "一壶"}}}}})
            << "shop";
    }
    void secondTapWithinTheIntervalIsIgnored()
    {
        QFETCH(QString, frame);
        QFETCH(QString, where);
        ClientFixture f;
        int baseline = 0;
        QVERIFY(playing(f, baseline));
        // The battle moves sit in the room view, so it is shown before the frame arrives.
        f.feed(frames::game(QStringLiteral("enterMap")));
        f.feed(frame);
        home::Home *home = f.client->home();
        ui::Container *group = nullptr;
        if (where == QLatin1String("log")) {
            auto *logLines = home->logPage->component<home::LogAndChat>()->logLines;
            // The frame's buttons are in the newest log line, the last child. Should that line be
            // no container, the cast gives null and the check below stops the test.
            group = qobject_cast<ui::Container *>(logLines->child(logLines->childCount() - 1));
        } else if (where == QLatin1String("move")) {
            group = home->roomView->component<fight::BattleButtonPanel>()->buttonGroup;
        } else {
            group = home->shopPanel->component<panels::ShopPanel>()->rows;
        }
        QVERIFY(group);
        auto *button = qobject_cast<ui::Button *>(group->child(0));
        QVERIFY(button);

        const int before = f.mark();
        QElapsedTimer since;
        since.start();
        button->tap();
        button->tap();
        // Guards the test itself: on a very slow machine the second tap could fall outside the
        // interval and rightly send again.
        QVERIFY(since.elapsed() < common::RepeatedTapFilter::IntervalMs);
        QCOMPARE(f.sentSince(before), QStringList{"practice"});

        // Waits 50 ms beyond the interval, so the next tap is clearly outside it.
        QTest::qWait(common::RepeatedTapFilter::IntervalMs + 50);
        // A new mark, so the tap below is counted apart from the first pair.
        const int later = f.mark();
        button->tap();
        QCOMPARE(f.sentSince(later), QStringList{"practice"});
    }
};

QTEST_GUILESS_MAIN(TestHomeShell)
#include "tst_homeshell.moc"
