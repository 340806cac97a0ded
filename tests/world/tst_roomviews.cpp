// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fight/BattleButtonPanel.h"
#include "fight/BattlePage.h"
#include "support/Frames.h"
#include "support/MainWindowFixture.h"
#include "support/QmlWarnings.h"
#include "ui/PopupLayer.h"
#include "world/AlertDialog.h"
#include "world/Compass.h"
#include "world/OccupantList.h"
#include "world/RoomRig.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Shows the room in the real window and checks what a player can see and tap there. The rig owns
// the client and feeds it server messages, while the window fixture draws that same client; tests
// find items by name, click them and let sentBy collect the commands. The window follows the scene
// with a delay, so items that should appear are waited for, while scene objects are read at once.
// Each test starts in the room that enterRoom() sets up. The last two feed 20000 entries and check
// both the time taken and that entries beyond the screen have no item.
Q_IMPORT_QML_PLUGIN(JianghuPlugin)

namespace {

// "Well under a second" on a developer machine; sanitizer builds run several times slower.
#ifdef JIANGHU_SANITIZE
constexpr qint64 budgetMs = 3000;
#else
// The test for single long messages allows four times this: 2000 ms here, 12000 ms in the
// sanitizer branch.
constexpr qint64 budgetMs = 500;
#endif

QJsonObject entry(const QString &name, const QString &key, const QString &value)
{
    return RoomRig::entry(name, key, value);
}

} // namespace

// The room view and its inline battle panel in the real window: what the player sees and taps.
class TestRoomViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MainWindowFixture::prepare(); }

    void init()
    {
        // Drops warnings from before this test, since cleanup() fails on any it finds.
        QmlWarnings::clear();
        m_rig = std::make_unique<RoomRig>();
        // The rig has to be started before the window is loaded, because the window is given the
        // rig's client.
        QVERIFY(m_rig->start());
        // What assistive technology is not shown does not count.
        MainWindowFixture::Options options;
        options.skipIgnored = true;
        m_view = std::make_unique<MainWindowFixture>(options);
        QVERIFY(m_view->load(m_rig->f.client.get()));
        // The start-up page covers the screen until it is closed.
        ui::PopupLayer *popups = m_rig->f.client->popups();
        // Closes from the last child down. The loop ends only because closing a popup takes it out
        // of the layer.
        while (popups->childCount() > 0)
            popups->close(popups->child(popups->childCount() - 1));
        // Comes after the popups are gone, so that nothing lies over the room when a test begins.
        enterRoom();
    }

    void cleanup()
    {
        // The window goes before the rig, because it draws the client that the rig owns. The
        // warnings are checked last, so those raised while tearing down count too.
        m_view.reset();
        m_rig.reset();
        QVERIFY_NO_QML_WARNINGS();
    }

    void exitsAndOccupantsSendTheirCommands_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("sent");
        // An exit's name joins the direction of its cell and the place. The eastdown exit is
        // therefore found under 东 with no hint of the slope, while its command is sent in full.
        QTest::newRow("north exit") << "北：青石大道"
                                    << "north";
        QTest::newRow("east exit going down") << "东：河滩"
                                              << "eastdown";
        QTest::newRow("diagonal exit") << "西南：马厩"
                                       << "southwest";
        // Occupants are found by their bare name; the command uses their id instead.
        QTest::newRow("occupant") << "店小二"
                                  << "look xiaoer";
        QTest::newRow("occupant whose name is markup") << "<b>醉汉</b>"
                                                       << "look drunk";
    }
    void exitsAndOccupantsSendTheirCommands()
    {
        QFETCH(QString, control);
        QFETCH(QString, sent);
        QQuickItem *item = only(control);
        QVERIFY(item);
        QCOMPARE(m_rig->sentBy([&] { click(item); }), QStringList{sent});
    }

    void roomShowsItsNameDescriptionAndMarksAsPlainText()
    {
        QVERIFY(only(QStringLiteral("悦来客栈")));
        // Exits the grid has no cell for are not drawn.
        QVERIFY(m_view->itemsNamed(QStringLiteral("地窖")).isEmpty());
        // Found by the name with its tags, so the markup has to reach the view as ordinary
        // characters.
        QQuickItem *markup = only(QStringLiteral("<b>醉汉</b>"));
        QVERIFY(markup);
        QQuickItem *description = only(QStringLiteral("<i>人声</i>鼎沸，酒香扑鼻。"));
        QVERIFY(description);
        // The item would be found by its text even if it drew the tags as italics, so the format
        // is checked as well.
        QCOMPARE(description->property("textFormat").toInt(), int(Qt::PlainText));
        grab(QStringLiteral("/tmp/room-exits.png"));
    }

    void otherExitsPanelSendsThenLooksAndCloses()
    {
        QQuickItem *opener = only(QStringLiteral("其他出口"));
        QVERIFY(opener);
        click(opener);
        // First the scene object changes, then the window makes the items, so the panel and its
        // exit are waited for one after the other.
        QTRY_VERIFY(map()->otherExitsPanel->shown());
        QQuickItem *exit = nullptr;
        QTRY_VERIFY((exit = only(QStringLiteral("暗道"))));
        QVERIFY(only(QStringLiteral("关闭")));
        grab(QStringLiteral("/tmp/room-other-exits.png"));

        QCOMPARE(m_rig->sentBy([&] { click(exit); }),
                 (QStringList{QStringLiteral("enter tunnel"), QStringLiteral("look")}));
        // The scene panel is hidden as soon as the tap is handled; the drawn item may take a
        // little longer, hence the wait in the next line.
        QVERIFY(!map()->otherExitsPanel->shown());
        QTRY_VERIFY(m_view->itemsNamed(QStringLiteral("暗道")).isEmpty());
    }

    void otherExitsPanelCloseControl()
    {
        // Fetched before the panel opens, because the test has to tap this place while the panel
        // covers it.
        QQuickItem *north = only(QStringLiteral("北：青石大道"));
        QVERIFY(north);
        click(only(QStringLiteral("其他出口")));
        QQuickItem *close = nullptr;
        QTRY_VERIFY((close = only(QStringLiteral("关闭"))));
        // The room below takes no taps while the panel is open.
        QCOMPARE(m_rig->sentBy([&] {
            // Both clicks share one recording. If the first went through to the room below, north
            // would be in the list, which has to be empty.
            click(north);
            click(close);
        }),
                 QStringList());
        QVERIFY(!map()->otherExitsPanel->shown());
        QTRY_VERIFY(only(QStringLiteral("北：青石大道")));
    }

    void inlineFightShowsSkillsAndEnemyBars()
    {
        m_rig->feed(QStringLiteral("fight_skill"),
                    QJsonArray{entry(QStringLiteral("独孤九剑"), QStringLiteral("cmd"),
                                     QStringLiteral("perform dugu")),
                               entry(QStringLiteral("逃跑"), QStringLiteral("cmd"),
                                     QStringLiteral("escape"))});
        m_rig->feedCode(QStringLiteral("fight_start"));
        // The ids are those of two occupants from enterRoom(), which is why the health shows on
        // their room buttons.
        m_rig->feed(
            QStringLiteral("fight_object"),
            QJsonArray{
                QJsonObject{{"status", 1}, {"id", "xiaoer"}, {"infoHp", 60}, {"maxHp", 120}},
                QJsonObject{{"status", 1}, {"id", "drunk"}, {"infoHp", 150}, {"maxHp", 100}}});
        QQuickItem *skill = nullptr;
        QTRY_VERIFY((skill = only(QStringLiteral("独孤九剑"))));
        // The compass gives way to the skills.
        QVERIFY(m_view->itemsNamed(QStringLiteral("北：青石大道")).isEmpty());
        // 60 of 120 gives 0.5. The other fighter has 150 of 100, which would be 1.5 but is drawn
        // as 1.
        QCOMPARE(only(QStringLiteral("店小二"))->property("fraction").toReal(), 0.5);
        // Drawn no longer than its track, though the scene keeps the longer width.
        QCOMPARE(only(QStringLiteral("<b>醉汉</b>"))->property("fraction").toReal(), 1.0);
        grab(QStringLiteral("/tmp/room-fight.png"));

        QCOMPARE(m_rig->sentBy([&] { click(skill); }), QStringList{QStringLiteral("perform dugu")});
        // Nothing is tapped here: the end of the fight alone makes the client send look.
        QCOMPARE(m_rig->sentBy([&] { m_rig->feedCode(QStringLiteral("fight_end")); }),
                 QStringList{QStringLiteral("look")});
        // The swap has to be undone as well, with the exits back and the skills gone.
        QTRY_VERIFY(only(QStringLiteral("北：青石大道")));
        QVERIFY(m_view->itemsNamed(QStringLiteral("独孤九剑")).isEmpty());
    }

    void switchingBothPanelsAwayLeavesTheRoomReadable()
    {
        auto *panel = m_rig->component<fight::BattleButtonPanel>();
        panel->skillPanel->show();
        // The skill panel was shown just before, so both panels are up when they are switched. The
        // exits must vanish while the occupants and the description stay.
        panel->togglePanels();
        QTRY_VERIFY(m_view->itemsNamed(QStringLiteral("北：青石大道")).isEmpty());
        QVERIFY(only(QStringLiteral("店小二")));
        QVERIFY(only(QStringLiteral("<i>人声</i>鼎沸，酒香扑鼻。")));
    }

    // A server may fill a room without bound: the view draws only what is on screen, so the next
    // message is handled at once, and every occupant is still reachable by scrolling.
    void manyOccupantsArrivingOneByOneStayResponsive()
    {
        const int count = 20000;
        // The frames are built before the clock starts, so only the client's work is measured.
        QStringList frames;
        frames.reserve(count);
        for (int i = 0; i < count; ++i) {
            const QJsonArray one{entry(QStringLiteral("路人%1").arg(i), QStringLiteral("id"),
                                       QStringLiteral("p%1").arg(i))};
            frames.append(frames::game(QStringLiteral("mapDataNpc"), one));
        }
        QElapsedTimer clock;
        clock.start();
        for (const QString &frame : std::as_const(frames))
            m_rig->f.feed(frame);
        m_rig->feed(QStringLiteral("mapInfo"), QStringLiteral("人山人海。"));
        // Waits for a frame to be drawn, so the time covers the window's work and not just the
        // handling of the messages.
        QVERIFY(drawn());
        qInfo("%d occupants one by one, then the next message drawn: %lld ms", count,
              clock.elapsed());
        QVERIFY2(clock.elapsed() < budgetMs, qPrintable(QString::number(clock.elapsed())));
        // The searches come after the time check because each may wait up to two seconds.
        QVERIFY(only(QStringLiteral("人山人海。")));
        QVERIFY(only(QStringLiteral("路人0")));
        // Nobody beyond the screen has a button.
        QVERIFY(m_view->itemsNamed(QStringLiteral("路人%1").arg(count - 1)).isEmpty());

        QQuickItem *area = only(QStringLiteral("在场"));
        QVERIFY(area);
        // The room keeps a bounded number of occupants and counts the rest.
        const auto *occupants = m_rig->component<world::OccupantList>();
        // The cap applies to the container itself, not just to what is drawn.
        QCOMPARE(occupants->container->childCount(), world::OccupantList::MaxOccupants);
        // The rig's room has a few occupants of its own before these.
        QVERIFY(occupants->container->hiddenCount() >= count - world::OccupantList::MaxOccupants);
        // enterRoom() brought four occupants, so 20004 arrived in all. With a cap of M, 20004 - M
        // are left out, which is below 20000 for any M above four.
        QVERIFY(occupants->container->hiddenCount() < count);
        // At the end of the area the view says how many it left out.
        QMetaObject::invokeMethod(area, "positionViewAtEnd");
        // The note is looked for only after scrolling, as it stands at the end of the area.
        QTRY_VERIFY(only(occupants->container->hiddenNote()));

        // The emptying is timed on its own, because clearing a crowded room could be slow even if
        // filling it is fast.
        clock.restart();
        m_rig->feed(QStringLiteral("mapName"), QStringLiteral("空巷"));
        QVERIFY(drawn());
        qInfo("%d occupants cleared and drawn: %lld ms", count, clock.elapsed());
        QVERIFY2(clock.elapsed() < budgetMs, qPrintable(QString::number(clock.elapsed())));
        // With nobody left the whole area disappears from the window, not just its buttons.
        QTRY_VERIFY(m_view->itemsNamed(QStringLiteral("在场")).isEmpty());
    }

    // Every list a server can fill in one message draws only what is on screen.
    void longServerListsDrawOnlyWhatIsOnScreen_data()
    {
        // The plane picks the place of the fight, 0 for the room and 1 for the battle page. The
        // before list holds codes to send first, and member names the key that carries an entry's
        // command.
        QTest::addColumn<int>("fightPlane");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("member");
        QTest::newRow("inline skills") << 0 << QStringList{"fight_start"} << "fight_skill"
                                       << "cmd";
        QTest::newRow("other exits") << 0 << QStringList() << "mapOtherOut"
                                     << "cmd";
        QTest::newRow("alert choices") << 0 << QStringList() << "alert"
                                       << "cmds";
        QTest::newRow("battle page skills") << 1 << QStringList{"fight_start"} << "fight_skill"
                                            << "cmd";
        // The member column has no effect in this row, since fighters are built as complete
        // objects below.
        QTest::newRow("battle page fighters") << 1 << QStringList{"fight_start"} << "fight_object"
                                              << "id";
    }
    void longServerListsDrawOnlyWhatIsOnScreen()
    {
        QFETCH(int, fightPlane);
        QFETCH(QStringList, before);
        QFETCH(QString, code);
        QFETCH(QString, member);
        const int count = 20000;
        // Set before any fight_start is fed, so the choice already holds when the fight begins.
        m_rig->f.preferences->setInt(QStringLiteral("fight_plane"), fightPlane);
        for (const QString &c : std::as_const(before))
            m_rig->feedCode(c);
        QJsonArray entries;
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("第%1").arg(i);
            // The status alternates between 0 and 1, which splits the 20000 fighters into two
            // sides of 10000.
            if (code == QLatin1String("fight_object"))
                entries.append(QJsonObject{{"status", i % 2},
                                           {"id", name},
                                           {"infoHp", 1},
                                           {"maxHp", 2},
                                           {"characterName", name},
                                           {"infoInternalForce", 1},
                                           {"maxInternalForce", 2},
                                           {"infoSpirit", 1},
                                           {"maxSpirit", 2}});
            else
                entries.append(QJsonObject{{code == QLatin1String("alert") ? "text" : "name", name},
                                           {member, QStringLiteral("do %1").arg(i)}});
        }
        QElapsedTimer clock;
        clock.start();
        // An alert carries its choices inside an object with a type and a title, while the other
        // codes take the array as it is.
        if (code == QLatin1String("alert"))
            m_rig->feed(code,
                        QJsonObject{{"type", "2"}, {"title", "选一个"}, {"buttonData", entries}});
        else
            m_rig->feed(code, entries);
        // These exits lie in a closed panel, so it has to be opened before any can be drawn. The
        // time for that counts too.
        if (code == QLatin1String("mapOtherOut"))
            click(only(QStringLiteral("其他出口")));
        // A fighter's row and its name label both carry the name.
        QTRY_VERIFY(!m_view->itemsNamed(QStringLiteral("第0")).isEmpty());
        qInfo("%d entries drawn: %lld ms", count, clock.elapsed());
        QVERIFY2(clock.elapsed() < 4 * budgetMs, qPrintable(QString::number(clock.elapsed())));
        // The last entry is 第19999. Finding an item for it would mean that the list builds entries
        // far off the screen.
        QVERIFY(m_view->itemsNamed(QStringLiteral("第%1").arg(count - 1)).isEmpty());
        // The lists that keep a bounded number of entries say how many they left out.
        int leftOut = 0;
        // The limit for fighters holds for each side, so it is taken from 10000; the one for alert
        // choices is taken from all 20000. For the other codes leftOut stays 0 and no note is
        // looked for.
        if (code == QLatin1String("fight_object"))
            leftOut = count / 2 - fight::BattlePage::MaxFightersPerSide;
        else if (code == QLatin1String("alert"))
            leftOut = count - world::AlertDialog::MaxChoices;
        if (leftOut > 0)
            QTRY_VERIFY(
                !m_view->itemsNamed(QStringLiteral("还有 %1 项未显示").arg(leftOut)).isEmpty());
        // Blanks in the row's name become hyphens, so "other exits" is saved as
        // room-long-other-exits.png.
        grab(QStringLiteral("/tmp/room-long-%1.png")
                 .arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-')));
    }

private:
    void enterRoom()
    {
        // The name has to come first, because it clears the exits and occupants of the room
        // before.
        m_rig->feed(QStringLiteral("mapName"), QStringLiteral("悦来客栈"));
        m_rig->feed(
            QStringLiteral("mapOut"),
            QJsonArray{
                entry(QStringLiteral("青石大道"), QStringLiteral("cmd"), QStringLiteral("north")),
                entry(QStringLiteral("河滩"), QStringLiteral("cmd"), QStringLiteral("eastdown")),
                entry(QStringLiteral("马厩"), QStringLiteral("cmd"), QStringLiteral("southwest")),
                entry(QStringLiteral("地窖"), QStringLiteral("cmd"), QStringLiteral("down"))});
        // 地窖 is in both lists. Its command down has no cell in the grid, so it can be reached
        // through this panel only.
        m_rig->feed(QStringLiteral("mapOtherOut"),
                    QJsonArray{entry(QStringLiteral("暗道"), QStringLiteral("cmd"),
                                     QStringLiteral("enter tunnel")),
                               entry(QStringLiteral("地窖"), QStringLiteral("cmd"),
                                     QStringLiteral("down"))});
        m_rig->feed(QStringLiteral("mapInfo"), QStringLiteral("<i>人声</i>鼎沸，酒香扑鼻。"));
        m_rig->feed(QStringLiteral("mapDataNpc"),
                    QJsonArray{entry(QStringLiteral("店小二"), QStringLiteral("id"),
                                     QStringLiteral("xiaoer")),
                               entry(QStringLiteral("<b>醉汉</b>"), QStringLiteral("id"),
                                     QStringLiteral("drunk"))});
        m_rig->feed(
            QStringLiteral("mapDataItem"),
            QJsonArray{entry(QStringLiteral("酒坛"), QStringLiteral("id"), QStringLiteral("jar"))});
        m_rig->feed(QStringLiteral("mapDataUser"),
                    QJsonArray{entry(QStringLiteral("令狐冲"), QStringLiteral("id"),
                                     QStringLiteral("u1001"))});
    }

    world::Compass *map() const { return m_rig->component<world::Compass>(); }
    // The one visible item with this name (waits for the view to catch up).
    QQuickItem *only(const QString &name)
    {
        // Exactly one match is needed. None or several after two seconds give a warning and null,
        // so callers have to check the result before using the item.
        QList<QQuickItem *> found;
        if (!QTest::qWaitFor([&] { return (found = m_view->itemsNamed(name)).size() == 1; }, 2000))
            qWarning("expected one \"%s\", found %d", qPrintable(name), int(found.size()));
        return found.size() == 1 ? found.first() : nullptr;
    }
    // The window drew its next frame.
    bool drawn()
    {
        // The spy is connected before the update is requested, so the frame that follows cannot be
        // missed. Without a frame within five seconds the result is false.
        QSignalSpy frame(m_view->window(), &QQuickWindow::frameSwapped);
        m_view->window()->update();
        return frame.wait(5000);
    }
    // only() has already warned about a missing item; there is nothing to tap then.
    void click(QQuickItem *item)
    {
        if (item)
            m_view->click(item);
    }
    void grab(const QString &path)
    {
        // A short pause lets the window draw the latest state. A failed QVERIFY here marks the
        // test as failed but leaves only this helper, so the calling test runs on.
        QTest::qWait(50);
        QVERIFY(m_view->grab(path));
    }

    // Members are destroyed in reverse order, so the window would go before the rig here as well,
    // just as in cleanup().
    std::unique_ptr<RoomRig> m_rig;
    std::unique_ptr<MainWindowFixture> m_view;
};

QTEST_MAIN(TestRoomViews)
#include "tst_roomviews.moc"
