/*
 * Checks the task panel at scene level, without a QML view: new_task frames fill and open it, a
 * tap on a row sends that row's command, and closing leads back to the home page. Each test builds
 * its own Panel, must start() it before feeding, and reads the rows back from the child nodes.
 * Frames take effect before feed() returns, so results are compared directly without waiting.
 */
#include "home/Home.h"
#include "panels/PanelFrames.h"
#include "panels/TaskItemUI.h"
#include "panels/TaskUI.h"
#include "support/Frames.h"
#include "support/PanelRig.h"
#include "ui/Button.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using panels::frame;
using panels::json;
using panels::rawFrame;

namespace {

struct Panel : PanelRig<Task::TaskUI>
{
    Panel()
        : PanelRig("TASK_PANEL")
    {}
    // Does no range check: i must be below childCount().
    Task::TaskItemUI *row(int i) const
    {
        return panel->cont->child(i)->component<Task::TaskItemUI>();
    }
    // One "name|info" entry per row in display order; a task with empty info keeps the separator,
    // as in "除害|".
    QStringList rows() const
    {
        QStringList names;
        for (int i = 0; i < panel->cont->childCount(); ++i)
            names.append(row(i)->taskName->text() + QLatin1Char('|') + row(i)->taskInfo->text());
        return names;
    }
};

// The second task has empty info and a command of another shape, which shows that cmd is sent as
// received and not built from a row number.
const char *twoTasks = "[{'taskName':'送信','taskInfo':'把信送到扬州。','cmd':'task 1'},"
                       "{'taskName':'除害','taskInfo':'','cmd':'ask wang about 除害'}]";

} // namespace

class TestTasks : public QObject
{
    Q_OBJECT

private slots:
    void newTaskOpensThePanelWithOneRowPerTask()
    {
        Panel p;
        QVERIFY(p.start());
        QVERIFY(!p.home->TASK_PANEL->shown());
        // Attached before the list is filled, because it checks the model's consistency on the
        // signals emitted while rows are inserted.
        QAbstractItemModelTester tester(p.panel->cont->childModel());
        p.f.feed(frame(QStringLiteral("new_task"), json(twoTasks)));
        QVERIFY(p.home->TASK_PANEL->shown());
        QVERIFY(!p.home->HomePage->shown());
        QCOMPARE(p.rows(),
                 (QStringList{QStringLiteral("送信|把信送到扬州。"), QStringLiteral("除害|")}));

        // Marks the current end of the sent commands, so those from start-up are not compared.
        const int from = panels::mark(p.f);
        qobject_cast<ui::Button *>(p.panel->cont->child(1))->tap();
        QCOMPARE(panels::sentSince(p.f, from), QStringList{QStringLiteral("ask wang about 除害")});
    }

    void secondListReplacesTheRows()
    {
        Panel p;
        QVERIFY(p.start());
        p.f.feed(frame(QStringLiteral("new_task"), json(twoTasks)));
        // Created after the first list, so it records just the removals caused by the second.
        QSignalSpy removed(p.panel->cont->childModel(), &QAbstractItemModel::rowsRemoved);
        p.f.feed(frame(QStringLiteral("new_task"),
                       json("[{'taskName':'巡山','taskInfo':'绕山一周。','cmd':'task 3'}]")));
        // Rows are removed one at a time, giving two signals; removing both as one range would
        // give one.
        QCOMPARE(removed.size(), 2);
        QCOMPARE(p.rows(), QStringList{QStringLiteral("巡山|绕山一周。")});
        QCOMPARE(p.row(0)->cmd, QStringLiteral("task 3"));

        p.f.feed(frame(QStringLiteral("new_task"), json("[]")));
        QVERIFY(p.home->TASK_PANEL->shown());
        QCOMPARE(p.panel->cont->childCount(), 0);
    }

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
        // Without the panel open the home page would already be visible, so it is hidden by hand
        // to make the later shown() check meaningful.
        if (open)
            p.f.feed(frame(QStringLiteral("new_task"), json(twoTasks)));
        else
            p.home->HomePage->hide();
        const int from = panels::mark(p.f);
        if (byServer)
            p.f.feed(frames::game(QStringLiteral("close_task")));
        else
            p.panel->Close();
        QVERIFY(!p.home->TASK_PANEL->shown());
        QVERIFY(p.home->HomePage->shown());
        QVERIFY(!p.home->JIANGHU_PAGE->shown());
        // Neither way of closing sends a command to the server.
        QCOMPARE(panels::sentSince(p.f, from), QStringList());
        // The rows stay until the next list.
        QCOMPARE(p.panel->cont->childCount(), open ? 2 : 0);
    }

    void badPayloadStopsAtTheFirstFault_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("rows");
        const QString code = QStringLiteral("new_task");
        // Rows built before the fault stay: A is complete, B lacks cmd and ends the reading, so C
        // is not added although it is valid.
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
        // Unlike frame(), rawFrame() puts the payload into data as it is; a valid array in that
        // place yields no rows.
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
        // Starts from two rows and a closed panel, so that the checks below prove the bad message
        // itself cleared the list and opened the panel.
        p.f.feed(frame(QStringLiteral("new_task"), json(twoTasks)));
        p.panel->Close();
        p.f.feed(message);
        // The list was emptied and the panel opened before the payload was read.
        QCOMPARE(p.rows(), rows);
        QVERIFY(p.home->TASK_PANEL->shown());
        // The next message is handled normally.
        p.f.feed(frame(QStringLiteral("new_task"), json(twoTasks)));
        // Two rows, not three: a row left by the faulty list, such as "A|a", is cleared as well.
        QCOMPARE(p.panel->cont->childCount(), 2);
    }
};

QTEST_MAIN(TestTasks)
#include "tst_tasks.moc"
