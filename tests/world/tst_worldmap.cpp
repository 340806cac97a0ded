// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/NpcButton.h"
#include "core/SendToServer.h"
#include "support/Frames.h"
#include "support/PanelRig.h"
#include "ui/Button.h"
#include "ui/Container.h"
#include "ui/ScrollBar.h"
#include "world/WorldMapPage.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <functional>

namespace {

// Feeds "new_map" frames to a client and checks the resulting cell grid, scroll position and page
// visibility. Small helpers build cells as JSON, wrap them in a frame and turn the finished grid
// back into strings, so expectations can be written as plain lists. Frames go in through m_fixture
// and results are read through map() and page(), all reaching into one rig that is rebuilt for
// each run. The cases cover cell order, taps, closing, appending, faulty data, a map that comes
// too early, and speed.
QJsonObject cell(const QJsonValue &status, const QString &name = {}, const QString &cmd = {})
{
    // All three keys are present even when name and cmd are left out, because a default QString
    // becomes an empty JSON string, not null. That matters: a missing or null name or cmd counts
    // as a fault. The status stays a QJsonValue so rows can pass 4 as well as "4".
    return {{QStringLiteral("status"), status},
            {QStringLiteral("name"), name},
            {QStringLiteral("cmd"), cmd}};
}

// A "new_map" frame whose "data" is the given value (normally the array's JSON text).
QString mapFrame(const QJsonValue &data)
{
    return frames::raw(QStringLiteral("new_map"), data);
}

// Each cell as its kind, places as "button:<label>:<command>".
QStringList describe(const ui::Container *grid)
{
    // Cells are listed in child order, so comparing the list checks order as well as content.
    // Being a place is decided by the NpcButton component, and its raw command is included so that
    // changed spacing shows up as a difference.
    QStringList cells;
    for (ui::Node *entry : grid->sceneChildren()) {
        if (auto *place = entry->component<common::NpcButton>())
            cells.append(QStringLiteral("button:%1:%2").arg(place->text->text(), place->command));
        else
            cells.append(entry->kind());
    }
    return cells;
}

} // namespace

// Qt Test runs init() and cleanup() around each data row, so no row sees cells left by another.
// The _data slots run outside that pair and must build plain values without touching the rig.
class TestWorldMap : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_rig = std::make_unique<PanelRig<world::WorldMapPage>>("worldMapPage");
        QVERIFY(m_rig->start());
        // Borrowed from the rig, so it is valid only until cleanup() resets m_rig.
        m_fixture = &m_rig->f;
        QVERIFY(!page()->shown());
    }
    void cleanup() { m_rig.reset(); }

    void cellsKeepTheArrayOrder_data()
    {
        QTest::addColumn<QJsonArray>("cells");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("places between pictures")
            << QJsonArray{cell(0), cell(1, "扬州", "goto yangzhou"),
                          cell(2), cell(1, "少林寺", "goto shaolin"),
                          cell(9), cell(0)}
            << QStringList{"cell0", "button:扬州:goto yangzhou",
                           "cell2", "button:少林寺:goto shaolin",
                           "cell9", "cell0"};
        // Statuses 10 and -1 are skipped and reading goes on: five entries give three cells.
        // Contrast this with the malformed rows further down, where reading stops.
        QTest::newRow("unknown kinds make no cell")
            << QJsonArray{cell(3), cell(10, "x", "x"), cell(-1), cell(1, "客栈", "goto inn"),
                          cell(8)}
            << QStringList{"cell3", "button:客栈:goto inn", "cell8"};
        // The command " ferry  go " must keep its leading, doubled and trailing spaces.
        QTest::newRow("kind as text, every picture kind")
            << QJsonArray{cell("4"), cell("1", "渡口", " ferry  go "), cell(5), cell(6), cell(7)}
            << QStringList{"cell4", "button:渡口: ferry  go ", "cell5", "cell6", "cell7"};
        // Numbers are accepted as text, so name 7 and cmd 12 give "button:7:12".
        QTest::newRow("a number as a place's text")
            << QJsonArray{QJsonObject{{"status", 1}, {"name", 7}, {"cmd", 12}}}
            << QStringList{"button:7:12"};
        QTest::newRow("empty map") << QJsonArray{} << QStringList{};
    }
    void cellsKeepTheArrayOrder()
    {
        QFETCH(QJsonArray, cells);
        QFETCH(QStringList, expected);
        // Attached before the frame is fed, so the tester watches the model's change signals while
        // the cells are inserted, not just the final state.
        QAbstractItemModelTester tester(map()->cells->childModel(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Both bars start away from the middle, so 0.5 afterwards proves that the map recentred
        // the view. The empty map has to do this too.
        map()->horizontalScrollBar->setValue(0.1);
        map()->verticalScrollBar->setValue(0.9);

        m_fixture->feed(mapFrame(frames::compact(cells)));

        QVERIFY(page()->activeInHierarchy());
        QCOMPARE(describe(map()->cells), expected);
        QCOMPARE(map()->horizontalScrollBar->value(), 0.5);
        QCOMPARE(map()->verticalScrollBar->value(), 0.5);
    }

    void tappingAPlaceSendsItsCommandAndCloses()
    {
        m_fixture->feed(
            mapFrame(frames::compact(QJsonArray{cell(0), cell(1, "扬州", "goto yangzhou"), cell(2),
                                                cell(1, "少林寺", "goto  shaolin ")})));
        // Index 3 is the second place, since picture cells take up child positions as well.
        auto *place = qobject_cast<ui::Button *>(map()->cells->child(3));
        QVERIFY(place);

        // The tap empties the grid, so the button pointer must not be used after this call.
        QCOMPARE(m_fixture->sentBy([place] { place->tap(); }), QStringList{"goto  shaolin "});
        QVERIFY(!page()->shown());
        QCOMPARE(map()->cells->childCount(), 0);
    }

    void closeControlClosesWithoutSending()
    {
        m_fixture->feed(
            mapFrame(frames::compact(QJsonArray{cell(1, "扬州", "goto yangzhou"), cell(2)})));
        QCOMPARE(m_fixture->sentBy([this] { map()->closeButton->tap(); }), QStringList{});
        QVERIFY(!page()->shown());
        QCOMPARE(map()->cells->childCount(), 0);

        // The next map starts from an empty grid.
        m_fixture->feed(mapFrame(frames::compact(QJsonArray{cell(3)})));
        QVERIFY(page()->shown());
        QCOMPARE(describe(map()->cells), QStringList{"cell3"});
    }

    void secondMapAppends()
    {
        m_fixture->feed(
            mapFrame(frames::compact(QJsonArray{cell(0), cell(1, "扬州", "goto yangzhou")})));
        // Moved off centre because the first map already left the bar at 0.5; otherwise the check
        // below could not tell whether the second map recentres it.
        map()->horizontalScrollBar->setValue(0);
        m_fixture->feed(
            mapFrame(frames::compact(QJsonArray{cell(2), cell(1, "客栈", "goto inn")})));
        QCOMPARE(describe(map()->cells), (QStringList{"cell0", "button:扬州:goto yangzhou", "cell2",
                                                      "button:客栈:goto inn"}));
        QCOMPARE(map()->horizontalScrollBar->value(), 0.5);

        // A place from the first map still closes everything.
        auto *first = qobject_cast<ui::Button *>(map()->cells->child(1));
        QCOMPARE(m_fixture->sentBy([first] { first->tap(); }), QStringList{"goto yangzhou"});
        QCOMPARE(map()->cells->childCount(), 0);
    }

    void malformedMapStopsAtTheFault_data()
    {
        QTest::addColumn<QJsonValue>("data");
        QTest::addColumn<QStringList>("kept");

        // Both objects use picture status 2, which shows that name and cmd are required even for
        // cells that display neither.
        const QJsonObject noName{{"status", 2}, {"cmd", ""}};
        const QJsonObject noCmd{{"status", 2}, {"name", ""}};
        const QJsonObject noStatus{{"name", ""}, {"cmd", ""}};
        const QJsonObject nullName{{"status", 0}, {"name", QJsonValue::Null}, {"cmd", ""}};
        const QJsonObject nullCmd{{"status", 1}, {"name", "x"}, {"cmd", QJsonValue::Null}};

        // In these first rows the fault comes before any cell can be made, so nothing is kept.
        QTest::newRow("not JSON") << QJsonValue("[{\"status\":0") << QStringList{};
        QTest::newRow("an object") << QJsonValue("{\"status\":0}") << QStringList{};
        QTest::newRow("array in place of its text")
            << QJsonValue(QJsonArray{cell(0)}) << QStringList{};
        QTest::newRow("no data") << QJsonValue(QJsonValue::Undefined) << QStringList{};
        QTest::newRow("cell not an object")
            << QJsonValue(frames::compact(QJsonArray{cell(0), 5, cell(2)})) << QStringList{"cell0"};
        // The valid cell after noName must not appear, since reading ends at the fault instead of
        // skipping the entry.
        QTest::newRow("missing name")
            << QJsonValue(frames::compact(QJsonArray{cell(1, "扬州", "go"), noName, cell(0)}))
            << QStringList{"button:扬州:go"};
        QTest::newRow("missing cmd")
            << QJsonValue(frames::compact(QJsonArray{cell(0), noCmd})) << QStringList{"cell0"};
        QTest::newRow("missing status")
            << QJsonValue(frames::compact(QJsonArray{cell(4), cell(5), noStatus}))
            << QStringList{"cell4", "cell5"};
        QTest::newRow("null name")
            << QJsonValue(frames::compact(QJsonArray{cell(6), nullName})) << QStringList{"cell6"};
        QTest::newRow("null cmd") << QJsonValue(frames::compact(QJsonArray{nullCmd}))
                                  << QStringList{};
        // Cutting 1.5 down to 1 would wrongly make a place, so the expected list ends at cell7.
        QTest::newRow("fractional status")
            << QJsonValue(frames::compact(QJsonArray{cell(7), cell(1.5)})) << QStringList{"cell7"};
        QTest::newRow("status not digits")
            << QJsonValue(frames::compact(QJsonArray{cell(8), cell("1a")})) << QStringList{"cell8"};
        // 4294967297 is 2^32 + 1, so keeping just the low 32 bits would give 1 and turn the entry
        // into a place.
        QTest::newRow("status beyond 32 bits")
            << QJsonValue(frames::compact(QJsonArray{cell(9), cell("4294967297")}))
            << QStringList{"cell9"};
    }
    void malformedMapStopsAtTheFault()
    {
        QFETCH(QJsonValue, data);
        QFETCH(QStringList, kept);
        // Neither value is 0.5, so a recentring after a faulty map would be noticed.
        map()->horizontalScrollBar->setValue(0.25);
        map()->verticalScrollBar->setValue(0.75);

        m_fixture->feed(mapFrame(data));

        // The page is already open, the cells made before the fault stay, the view is not moved.
        QVERIFY(page()->shown());
        QCOMPARE(describe(map()->cells), kept);
        QCOMPARE(map()->horizontalScrollBar->value(), 0.25);
        QCOMPARE(map()->verticalScrollBar->value(), 0.75);

        // The next message is handled normally.
        m_fixture->feed(mapFrame(frames::compact(QJsonArray{cell(3)})));
        // The new cell lands after the kept ones: for "missing status" the grid becomes cell4,
        // cell5, cell3. A fault does not clear the grid for the next map.
        QCOMPARE(describe(map()->cells), kept + QStringList{"cell3"});
        QCOMPARE(map()->horizontalScrollBar->value(), 0.5);
    }

    void mapBeforeTheHomeInterfaceIsDropped()
    {
        // Uses its own client because in the one from init() the same frame would open the page.
        // Here the page must stay hidden and the grid empty.
        ClientFixture fresh(1);
        QVERIFY(fresh.start());
        fresh.feed(mapFrame(frames::compact(QJsonArray{cell(0)})));
        auto *early = fresh.client->home()->worldMapPage->component<world::WorldMapPage>();
        QVERIFY(!early->node()->shown());
        QCOMPARE(early->cells->childCount(), 0);
    }

    // A full-size map is built and torn down in well under a second.
    void largeMapIsFast()
    {
        QJsonArray cells;
        for (int i = 0; i < 10000; ++i) {
            // Cycles through the kinds so that each entry makes a cell, which the later count of
            // 10000 relies on.
            const int kind = i % world::WorldMapPage::KindCount;
            cells.append(
                kind == 1 ? cell(1, QStringLiteral("地%1").arg(i), QStringLiteral("goto %1").arg(i))
                          : cell(kind));
        }
        // Built before the timer starts, so making the JSON does not count towards the limits.
        const QString frame = mapFrame(frames::compact(cells));

        QElapsedTimer timer;
        timer.start();
        m_fixture->feed(frame);
        // restart() returns the elapsed time and begins the next phase at once, so each figure
        // covers one step.
        const qint64 build = timer.restart();
        map()->close();
        const qint64 close = timer.restart();
        // A second round on the same page shows whether rebuilding after a close stays as quick as
        // the first build.
        m_fixture->feed(frame);
        const qint64 rebuild = timer.restart();
        QCOMPARE(map()->cells->childCount(), 10000);
        map()->close();
        const qint64 closeAgain = timer.elapsed();
        // Printed ahead of the time limits, so the figures are available when one of them fails.
        qInfo("10000 cells: build %lld ms, close %lld ms, rebuild %lld ms, close %lld ms", build,
              close, rebuild, closeAgain);

        QCOMPARE(map()->cells->childCount(), 0);
        QVERIFY2(build + close < 1000, "building and closing a full map took a second or more");
        QVERIFY2(rebuild + closeAgain < 1000, "rebuilding a full map took a second or more");
    }

private:
    world::WorldMapPage *map() const { return m_rig->panel; }
    ui::Node *page() const { return m_rig->page; }

    // Owns the page and the client fixture that the accessors and m_fixture point into.
    std::unique_ptr<PanelRig<world::WorldMapPage>> m_rig;
    ClientFixture *m_fixture = nullptr;
};

// Supplies main() for this test program. The moc include after it is needed because a Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(TestWorldMap)
#include "tst_worldmap.moc"
