// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Client.h"
#include "home/Home.h"
#include "panels/PanelFrames.h"
#include "panels/TaskPanel.h"
#include "panels/TaskRow.h"
#include "panels/TaskTracker.h"
#include "support/Frames.h"
#include "support/PanelRig.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Notifier.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using panels::frame;
using panels::json;
using panels::rawFrame;

namespace {

// The rig for the task panel, with shortcuts to its rows. start() must succeed before panel and
// home are read, while preferences may be filled earlier to play a previous session.
struct Panel : PanelRig<panels::TaskPanel>
{
    Panel()
        : PanelRig("taskPanel")
    {}
    // The index must be below the current child count. Each new list replaces the row nodes, so
    // fetch a row again after feeding one.
    panels::TaskRow *row(int i) const
    {
        return panel->rows->child(i)->component<panels::TaskRow>();
    }
    // Flattens each row to name|info, so one list comparison covers number, order and both texts.
    // A task without info ends in the bar, as in 除害|.
    QStringList rows() const
    {
        QStringList names;
        for (int i = 0; i < panel->rows->childCount(); ++i)
            names.append(row(i)->taskName->text() + QLatin1Char('|') + row(i)->taskInfo->text());
        return names;
    }
};

// The second task has an empty info and a command of another form than the first, which shows that
// empty text is accepted and that the command is sent as given.
const char *twoTasks = "[{'taskName':'送信','taskInfo':'把信送到扬州。','cmd':'task 1'},"
                       "{'taskName':'除害','taskInfo':'','cmd':'ask wang about 除害'}]";

} // namespace

// Every test builds its own rig on the stack, so no pin, row or sent command carries over and no
// init or cleanup is needed.
class TestTasks : public QObject
{
    Q_OBJECT

private slots:
    void newTaskOpensThePanelWithOneRowPerTask()
    {
        Panel p;
        QVERIFY(p.start());
        QVERIFY(!p.home->taskPanel->shown());
        // Attached before the frame, so it checks the model's signals and indexes while the rows
        // are being inserted.
        QAbstractItemModelTester tester(p.panel->rows->childModel());
        p.f.feed(frame(QStringLiteral("new_task"), json(twoTasks)));
        QVERIFY(p.home->taskPanel->shown());
        QVERIFY(!p.home->homePage->shown());
        QCOMPARE(p.rows(),
                 (QStringList{QStringLiteral("送信|把信送到扬州。"), QStringLiteral("除害|")}));

        // Marks the end of the sent list; sentSince then returns only what the tap adds.
        const int from = panels::mark(p.f);
        // The row node is itself the button that runs the task; the pin is a separate button
        // inside it.
        qobject_cast<ui::Button *>(p.panel->rows->child(1))->tap();
        QCOMPARE(panels::sentSince(p.f, from), QStringList{QStringLiteral("ask wang about 除害")});
    }

    void aPinnedTaskFollowsEveryListAndSaysWhenReady()
    {
        Panel p;
        QVERIFY(p.start());
        panels::TaskTracker *tracker = p.panel->tracker;
        QVERIFY(tracker);
        QVERIFY(!tracker->line->shown());
        p.f.feed(frame(QStringLiteral("new_task"), json(twoTasks)));
        QCOMPARE(p.row(0)->pinButton->label()->text(), QStringLiteral("置顶显示"));
        // Pinning sends nothing and names the task over the room.
        const int from = panels::mark(p.f);
        p.row(0)->pinButton->tap();
        QCOMPARE(panels::sentSince(p.f, from), QStringList());
        QVERIFY(tracker->line->shown());
        QCOMPARE(tracker->line->label()->text(), QStringLiteral("置顶任务：送信"));
        QCOMPARE(p.row(0)->pinButton->label()->text(), QStringLiteral("取消置顶"));
        QCOMPARE(p.row(1)->pinButton->label()->text(), QStringLiteral("置顶显示"));
        // The pin is stored by command, not by name, since a name may change from one list to the
        // next.
        QCOMPARE(p.f.preferences->getString(panels::TaskTracker::CommandKey),
                 QStringLiteral("task 1"));

        // The next list renames it by its command, wherever it stands; 可交 is announced once.
        const auto &launched = p.f.client->notifier()->launched();
        const qsizetype before = launched.size();
        // Swaps the two tasks and renames the pinned one. Only its command, task 1, stays the
        // same, so a tracker going by position or name would lose it.
        const char *ready = "[{'taskName':'除害','taskInfo':'','cmd':'ask wang about 除害'},"
                            "{'taskName':'送信（可交）','taskInfo':'','cmd':'task 1'}]";
        p.f.feed(frame(QStringLiteral("new_task"), json(ready)));
        QCOMPARE(tracker->line->label()->text(), QStringLiteral("置顶任务：送信（可交）"));
        QCOMPARE(launched.size(), before + 1);
        QCOMPARE(launched.constLast().text, QStringLiteral("任务可交：送信（可交）"));
        QCOMPARE(p.row(1)->pinButton->label()->text(), QStringLiteral("取消置顶"));
        // The same list a second time must raise no further notice, although the task is still
        // ready.
        p.f.feed(frame(QStringLiteral("new_task"), json(ready)));
        QCOMPARE(launched.size(), before + 1);

        // A tap on the line brings the task panel back in front.
        p.home->returnFrom(p.home->taskPanel);
        QVERIFY(!p.home->taskPanel->shown());
        tracker->line->tap();
        QCOMPARE(p.home->front(), p.home->taskPanel);

        // Unpinned, the line goes.
        p.row(1)->pinButton->tap();
        QVERIFY(!tracker->line->shown());
        QCOMPARE(p.row(1)->pinButton->label()->text(), QStringLiteral("置顶显示"));
        // Unpinning clears the stored command too; otherwise the line would be back after the next
        // start.
        QCOMPARE(p.f.preferences->getString(panels::TaskTracker::CommandKey), QString());
    }

    void aPinnedTaskIsKeptForTheNextStart()
    {
        Panel p;
        // Both keys are written before start(), because the tracker takes up the pin while
        // starting. No list is fed, so the name on the line can come only from the stored name.
        p.f.preferences->setString(panels::TaskTracker::CommandKey, QStringLiteral("task 1"));
        p.f.preferences->setString(panels::TaskTracker::NameKey, QStringLiteral("送信"));
        QVERIFY(p.start());
        QVERIFY(p.panel->tracker->line->shown());
        QCOMPARE(p.panel->tracker->line->label()->text(), QStringLiteral("置顶任务：送信"));
    }

    void theSectListHasNoPin()
    {
        PanelRig<panels::TaskPanel> p("taskPanel");
        QVERIFY(p.start());
        auto *sects = p.home->sectListPanel;
        QVERIFY(sects);
        p.f.feed(frame(QStringLiteral("new_martialArt"),
                       json("[{'name':'少林','info':'','cmd':'sect 1'}]")));
        int rows = 0;
        // Sect rows use the same row component as tasks. The recursive search finds them at any
        // depth and skips nodes without that component.
        for (ui::Node *row : sects->findChildren<ui::Node *>()) {
            if (auto *item = row->component<panels::TaskRow>()) {
                QVERIFY(!item->pinButton);
                ++rows;
            }
        }
        // Without this count the loop would also pass when no row had been made.
        QCOMPARE(rows, 1);
    }

    void secondListReplacesTheRows()
    {
        Panel p;
        QVERIFY(p.start());
        p.f.feed(frame(QStringLiteral("new_task"), json(twoTasks)));
        // Created after the first list, so it records only the removals the second one causes.
        QSignalSpy removed(p.panel->rows->childModel(), &QAbstractItemModel::rowsRemoved);
        p.f.feed(frame(QStringLiteral("new_task"),
                       json("[{'taskName':'巡山','taskInfo':'绕山一周。','cmd':'task 3'}]")));
        // Two old rows give two signals: they are taken out one at a time, not as one range.
        QCOMPARE(removed.size(), 2);
        QCOMPARE(p.rows(), QStringList{QStringLiteral("巡山|绕山一周。")});
        QCOMPARE(p.row(0)->command, QStringLiteral("task 3"));

        // An empty array is a valid list. It clears the rows, and the panel stays open.
        p.f.feed(frame(QStringLiteral("new_task"), json("[]")));
        QVERIFY(p.home->taskPanel->shown());
        QCOMPARE(p.panel->rows->childCount(), 0);
    }

    // Covers both ways of closing an open panel, and the server's message arriving while the panel
    // is already hidden.
    void closeAlwaysReturnsToTheHomePage_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("byServer");
        QTest::newRow("open, close_task") << true << true;
        QTest::newRow("open, back") << true << false;
        QTest::newRow("hidden, close_task") << false << true;
    }
    void closeAlwaysReturnsToTheHomePage()
    {
        QFETCH(bool, open);
        QFETCH(bool, byServer);
        Panel p;
        QVERIFY(p.start());
        // Opening the panel hides the home page by itself. In the other case it is hidden by hand,
        // so that finding it shown afterwards proves that closing brought it back.
        if (open)
            p.f.feed(frame(QStringLiteral("new_task"), json(twoTasks)));
        else
            p.home->homePage->hide();
        const int from = panels::mark(p.f);
        if (byServer)
            p.f.feed(frames::game(QStringLiteral("close_task")));
        else
            p.panel->close();
        QVERIFY(!p.home->taskPanel->shown());
        QVERIFY(p.home->homePage->shown());
        QVERIFY(!p.home->roomView->shown());
        QCOMPARE(panels::sentSince(p.f, from), QStringList());
        // The rows stay until the next list.
        QCOMPARE(p.panel->rows->childCount(), open ? 2 : 0);
    }

    // Rows are built one by one until an element fails. In the first case A is complete, B lacks
    // cmd and C is never reached, so A|a is all that remains. The other cases fail before their
    // first row is made.
    void badPayloadStopsAtTheFirstFault_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("rows");
        const QString code = QStringLiteral("new_task");
        QTest::newRow("element without cmd")
            << frame(code, json("[{'taskName':'A','taskInfo':'a','cmd':'x'},"
                                "{'taskName':'B','taskInfo':'b'},"
                                "{'taskName':'C','taskInfo':'c','cmd':'z'}]"))
            << QStringList{"A|a"};
        QTest::newRow("element without taskInfo")
            << frame(code, json("[{'taskName':'A','cmd':'x'}]")) << QStringList();
        QTest::newRow("name of the wrong kind")
            << frame(code, json("[{'taskName':1,'taskInfo':'a','cmd':'x'}]")) << QStringList();
        QTest::newRow("element not an object")
            << frame(code, json("[['A','a','x']]")) << QStringList();
        QTest::newRow("an object, not an array")
            << frame(code, json("{'taskName':'A','taskInfo':'a','cmd':'x'}")) << QStringList();
        // The array is well formed here; what is wrong is the way it is wrapped, since rawFrame is
        // used in place of frame.
        QTest::newRow("array in data directly")
            << rawFrame(code, json("[{'taskName':'A','taskInfo':'a','cmd':'x'}]")) << QStringList();
        QTest::newRow("data not JSON") << rawFrame(code, QStringLiteral("[送信")) << QStringList();
    }
    void badPayloadStopsAtTheFirstFault()
    {
        QFETCH(QString, message);
        QFETCH(QStringList, rows);
        Panel p;
        QVERIFY(p.start());
        // Two rows are loaded and the panel is closed first, so leftover rows or a panel that
        // stays hidden would be noticed after the bad message.
        p.f.feed(frame(QStringLiteral("new_task"), json(twoTasks)));
        p.panel->close();
        p.f.feed(message);
        // The list was emptied and the panel opened before the payload was read.
        QCOMPARE(p.rows(), rows);
        QVERIFY(p.home->taskPanel->shown());
        // The next message is handled normally.
        p.f.feed(frame(QStringLiteral("new_task"), json(twoTasks)));
        QCOMPARE(p.panel->rows->childCount(), 2);
    }
};

QTEST_MAIN(TestTasks)
#include "tst_tasks.moc"
