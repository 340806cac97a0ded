// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/NavButton.h"
#include "common/NpcButton.h"
#include "ui/Button.h"
#include "ui/Container.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "world/Compass.h"
#include "world/RoomDescription.h"
#include "world/RoomRig.h"

#include <QTest>

namespace {

// Checks how room messages drive the compass and the panel for other exits. A mapOut message
// places its exits in a nine-cell grid by their command and lights side marks, mapOtherOut fills a
// separate list with its own opener button, and mapName labels the centre cell and clears the
// grid. Exits from several mapOut messages add up until the next room name, while each new
// mapOtherOut list replaces the one before. Tests read the scene objects directly and check taps
// through sentBy.
QJsonObject exitTo(const QString &name, const QString &cmd)
{
    return RoomRig::entry(name, QStringLiteral("cmd"), cmd);
}

} // namespace

// The room's name, compass grid, side marks and other-exits panel.
class TestRoom : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_rig = std::make_unique<RoomRig>();
        QVERIFY(m_rig->start());
        // Every test starts in a named room, so the centre cell is already shown, and the grid
        // loops have to treat it apart from the exits.
        m_rig->feed(QStringLiteral("mapName"), QStringLiteral("扬州客栈"));
    }
    void cleanup() { m_rig.reset(); }

    void compassExit_data()
    {
        // Cells count row by row from the top left: northwest is 0, north 1, northeast 2, west 3,
        // east 5, southwest 6, south 7 and southeast 8, which leaves 4 for the centre.
        QTest::addColumn<QString>("cmd");
        QTest::addColumn<int>("cell");     // -1: not in the grid
        QTest::addColumn<QString>("mark"); // the side mark shown, if any
        // A slope shares the cell and mark of its plain direction: northdown and north both expect
        // cell 1 and mark S.
        QTest::newRow("northdown") << "northdown" << 1 << "S";
        QTest::newRow("north") << "north" << 1 << "S";
        QTest::newRow("southup") << "southup" << 7 << "X";
        QTest::newRow("west") << "west" << 3 << "Z";
        QTest::newRow("eastdown") << "eastdown" << 5 << "Y";
        // Diagonal exits have a cell but no side mark, as marks exist for the four main directions
        // only.
        QTest::newRow("northeastup") << "northeastup" << 2 << "";
        QTest::newRow("northwest") << "northwest" << 0 << "";
        QTest::newRow("southwestup") << "southwestup" << 6 << "";
        QTest::newRow("southeast") << "southeast" << 8 << "";
        QTest::newRow("up") << "up" << -1 << "";
        QTest::newRow("down") << "down" << -1 << "";
        // Not every slope has a place: northeastup goes to cell 2, while northeastdown is not
        // drawn in the grid.
        QTest::newRow("northeastdown") << "northeastdown" << -1 << "";
        QTest::newRow("southwestdown") << "southwestdown" << -1 << "";
        // Commands are matched as written, so a capital letter or a leading blank keeps an exit
        // out of the grid.
        QTest::newRow("capitalised") << "North" << -1 << "";
        QTest::newRow("padded") << " east" << -1 << "";
    }
    void compassExit()
    {
        QFETCH(QString, cmd);
        QFETCH(int, cell);
        QFETCH(QString, mark);
        m_rig->feed(QStringLiteral("mapOut"), QJsonArray{exitTo(QStringLiteral("青石阶"), cmd)});

        for (int i = 0; i < 9; ++i) {
            if (i == world::Compass::CentreCell)
                continue;
            // Checks the cells that must stay hidden as well. For a row with cell -1 the right
            // side is false throughout, so no exit may show.
            QCOMPARE(button(i)->shown(), i == cell);
        }
        QCOMPARE(marks(), mark);
        // Rows without a cell end here, because the lookups below need a real index.
        if (cell < 0)
            return;
        QCOMPARE(button(cell)->label()->text(), QStringLiteral("青石阶"));
        QCOMPARE(nav(cell)->command, cmd);
        // The command goes out exactly as the server wrote it.
        QCOMPARE(m_rig->sentBy([&] { button(cell)->tap(); }), QStringList{cmd});
    }

    // Both west and westup belong to cell 3. The second exit replaces the label and the command
    // together, so the button cannot show one exit and send the other.
    void laterExitInTheSameCellWins()
    {
        m_rig->feed(QStringLiteral("mapOut"),
                    QJsonArray{exitTo(QStringLiteral("小巷"), QStringLiteral("west")),
                               exitTo(QStringLiteral("城墙"), QStringLiteral("westup"))});
        QVERIFY(button(3)->shown());
        QCOMPARE(button(3)->label()->text(), QStringLiteral("城墙"));
        QCOMPARE(nav(3)->command, QStringLiteral("westup"));
        QCOMPARE(marks(), QStringLiteral("Z"));
    }

    void exitsAccumulateUntilTheNextRoomName()
    {
        // Fed before the exits so that the end of the test can show that a new room name leaves
        // the description alone.
        m_rig->feed(QStringLiteral("mapInfo"), QStringLiteral("人声鼎沸。"));
        m_rig->feed(QStringLiteral("mapOut"),
                    QJsonArray{exitTo(QStringLiteral("大街"), QStringLiteral("north"))});
        // A second mapOut must add to the first: north stays in cell 1 while southeast fills 8 and
        // east fills 5.
        m_rig->feed(QStringLiteral("mapOut"),
                    QJsonArray{exitTo(QStringLiteral("马厩"), QStringLiteral("southeast")),
                               exitTo(QStringLiteral("后院"), QStringLiteral("east"))});
        m_rig->feed(QStringLiteral("mapOtherOut"),
                    QJsonArray{exitTo(QStringLiteral("地窖"), QStringLiteral("down"))});
        QVERIFY(button(1)->shown() && button(8)->shown() && button(5)->shown());
        // The north exit gives S and the east exit gives Y; southeast adds nothing.
        QCOMPARE(marks(), QStringLiteral("SY"));
        QVERIFY(map()->otherExitsButton->shown());

        // The new room has the name of the former east exit. The label must now be in the centre
        // only, with cell 5 hidden.
        m_rig->feed(QStringLiteral("mapName"), QStringLiteral("后院"));
        for (int i = 0; i < 9; ++i)
            QCOMPARE(button(i)->shown(), i == world::Compass::CentreCell);
        QCOMPARE(button(world::Compass::CentreCell)->label()->text(), QStringLiteral("后院"));
        QCOMPARE(marks(), QString());
        QVERIFY(!map()->otherExitsButton->shown());
        // The description waits for the next room's own.
        QCOMPARE(description(), QStringLiteral("人声鼎沸。"));
        // The other exits wait for the next list too.
        QCOMPARE(map()->otherExitButtons->childCount(), 1);
    }

    void roomNameFillsTheCentreCell()
    {
        QCOMPARE(button(world::Compass::CentreCell)->label()->text(), QStringLiteral("扬州客栈"));
        QVERIFY(button(world::Compass::CentreCell)->shown());
        // No message gives the name a command, so tapping it sends nothing.
        QCOMPARE(m_rig->sentBy([&] { button(world::Compass::CentreCell)->tap(); }), QStringList());
    }

    void otherExits_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<bool>("opener");
        // The opener does not follow the number of exits. Data that is exactly [] keeps it hidden,
        // while [ ] holds just as few exits and still shows it.
        QTest::newRow("exactly []") << "[]" << QStringList() << false;
        QTest::newRow("empty array with a blank") << "[ ]" << QStringList() << true;
        QTest::newRow("one exit") << "[{\"name\":\"密道\",\"cmd\":\"enter\"}]"
                                  << QStringList{"密道"} << true;
        QTest::newRow("two exits in order")
            << "[{\"name\":\"上楼\",\"cmd\":\"up\"},{\"name\":\"下楼\",\"cmd\":\"down\"}]"
            << QStringList{"上楼", "下楼"} << true;
    }
    void otherExits()
    {
        QFETCH(QString, data);
        QFETCH(QStringList, labels);
        QFETCH(bool, opener);
        // An older list, replaced by every new one.
        m_rig->feed(QStringLiteral("mapOtherOut"), frames::json("[{'name':'旧门','cmd':'out'}]"));
        QCOMPARE(otherLabels(), QStringList{QStringLiteral("旧门")});
        // A new name hides the opener but keeps the old list. Without this step an opener seen at
        // the end could be left over from the old door.
        m_rig->feed(QStringLiteral("mapName"), QStringLiteral("客房"));

        m_rig->feed(QStringLiteral("mapOtherOut"), data);
        QCOMPARE(otherLabels(), labels);
        QCOMPARE(map()->otherExitsButton->shown(), opener);
    }

    void otherExitSendsItsCommandThenLooksAndCloses()
    {
        m_rig->feed(QStringLiteral("mapOtherOut"),
                    QJsonArray{exitTo(QStringLiteral("暗门"), QStringLiteral("enter door")),
                               exitTo(QStringLiteral("井"), QStringLiteral("jump well"))});
        QVERIFY(!map()->otherExitsPanel->shown());
        // The list arriving does not open the panel; that takes a tap on the opener.
        map()->otherExitsButton->tap();
        QVERIFY(map()->otherExitsPanel->activeInHierarchy());

        // The second button is tapped, so a button that sent the first exit's command would be
        // noticed.
        auto *second = qobject_cast<ui::Button *>(map()->otherExitButtons->child(1));
        // The order counts: the exit's own command goes out first and look follows it.
        QCOMPARE(m_rig->sentBy([&] { second->tap(); }),
                 (QStringList{QStringLiteral("jump well"), QStringLiteral("look")}));
        QVERIFY(!map()->otherExitsPanel->shown());
    }

    void closeControlHidesTheOtherExitsPanel()
    {
        // Opened directly and without any list, so the close control is tested apart from the
        // opener and the exits.
        map()->openOtherExits();
        QVERIFY(map()->otherExitsPanel->shown());
        QCOMPARE(m_rig->sentBy([&] { map()->otherExitsCloseButton->tap(); }), QStringList());
        QVERIFY(!map()->otherExitsPanel->shown());
    }

    // A bad exit ends its message there: what came before stays, the rest is dropped, and the
    // next message is handled normally.
    void badExitsStopAtTheFirstFault_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QList<int>>("shownCells");
        // Rows are written with single quotes to stay readable. The helper turns them into JSON
        // and wraps that into a complete mapOut frame.
        const auto frame = [](const char *data) {
            return frames::game(QStringLiteral("mapOut"), frames::json(data));
        };
        // Three exits with the fault in the middle: north before it stays in cell 1, and south
        // after it must not appear in cell 7, although it is valid.
        QTest::newRow("exit without cmd")
            << frame(
                   "[{'name':'北门','cmd':'north'},{'name':'东门'},{'name':'南门','cmd':'south'}]")
            << QList<int>{1};
        QTest::newRow("exit without name")
            << frame("[{'name':'北门','cmd':'north'},{'cmd':'east'},{'name':'南门','cmd':'south'}]")
            << QList<int>{1};
        // The number 5 is not converted to text; it counts as a fault like a missing command.
        QTest::newRow("cmd not a string")
            << frame("[{'name':'北门','cmd':'north'},{'name':'东门','cmd':5},"
                     "{'name':'南门','cmd':'south'}]")
            << QList<int>{1};
        QTest::newRow("exit not an object")
            << frame("[{'name':'北门','cmd':'north'},'east',{'name':'南门','cmd':'south'}]")
            << QList<int>{1};
        QTest::newRow("not JSON") << frames::game(QStringLiteral("mapOut"), QStringLiteral("north"))
                                  << QList<int>{};
        QTest::newRow("an object, not an array")
            << frame("{'name':'北门','cmd':'north'}") << QList<int>{};
        // Here the array itself is the data member instead of a string that holds it, and no exit
        // is taken from it.
        QTest::newRow("array placed directly")
            << frames::raw(QStringLiteral("mapOut"),
                           frames::json("[{'name':'北门','cmd':'north'}]"))
            << QList<int>{};
        QTest::newRow("no data") << frames::game(QStringLiteral("mapOut")) << QList<int>{};
    }
    void badExitsStopAtTheFirstFault()
    {
        QFETCH(QString, frame);
        QFETCH(QList<int>, shownCells);
        // The rows hold complete frames, so they go in through the fixture's feed, not through the
        // rig's, which builds the frame from a code and data.
        m_rig->f.feed(frame);
        for (int i = 0; i < 9; ++i) {
            if (i != world::Compass::CentreCell)
                QCOMPARE(button(i)->shown(), shownCells.contains(i));
        }
        // No row above fills cell 3, so the west exit can only come from this message.
        m_rig->feed(QStringLiteral("mapOut"),
                    QJsonArray{exitTo(QStringLiteral("西门"), QStringLiteral("west"))});
        QVERIFY(button(3)->shown());
    }

    void badOtherExitKeepsWhatCameBefore()
    {
        m_rig->feed(QStringLiteral("mapOtherOut"),
                    QJsonArray{exitTo(QStringLiteral("旧门"), QStringLiteral("out"))});
        // Hides the opener that the first list brought up, so its state at the end belongs to the
        // faulty list.
        m_rig->feed(QStringLiteral("mapName"), QStringLiteral("地牢"));
        m_rig->feed(QStringLiteral("mapOtherOut"),
                    QJsonArray{exitTo(QStringLiteral("绳梯"), QStringLiteral("climb")),
                               QJsonObject{{QStringLiteral("name"), QStringLiteral("铁门")}},
                               exitTo(QStringLiteral("狗洞"), QStringLiteral("crawl"))});
        // 旧门 is gone, so the old list was cleared before the fault was met. 绳梯 came before the
        // fault and stays, and 狗洞 after it is dropped.
        QCOMPARE(otherLabels(), QStringList{QStringLiteral("绳梯")});
        // The fault also keeps the opener hidden, even though one exit was made.
        QVERIFY(!map()->otherExitsButton->shown());
    }

private:
    world::Compass *map() const { return m_rig->component<world::Compass>(); }
    ui::Button *button(int cell) const { return map()->cellButton(cell); }
    common::NavButton *nav(int cell) const { return button(cell)->component<common::NavButton>(); }
    QString description() const
    {
        return m_rig->component<world::RoomDescription>()->description->text();
    }
    // The side marks shown, as letters in the order S, X, Z, Y.
    QString marks() const
    {
        QString shown;
        // The letters are not initials of the English directions: S is the north mark, X south, Z
        // west and Y east. The fixed order lets a test expect SY however the exits arrived.
        if (map()->northMark->shown())
            shown += u'S';
        if (map()->southMark->shown())
            shown += u'X';
        if (map()->westMark->shown())
            shown += u'Z';
        if (map()->eastMark->shown())
            shown += u'Y';
        return shown;
    }
    // Reads the scene nodes, so it works while the panel is closed.
    QStringList otherLabels() const
    {
        QStringList labels;
        for (ui::Node *child : map()->otherExitButtons->sceneChildren())
            labels.append(child->component<common::NpcButton>()->text->text());
        return labels;
    }

    std::unique_ptr<RoomRig> m_rig;
};

QTEST_MAIN(TestRoom)
#include "tst_room.moc"
