// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/NpcButton.h"
#include "home/Home.h"
#include "panels/PanelFrames.h"
#include "panels/SectDetailsPage.h"
#include "panels/SectListPage.h"
#include "panels/TaskRow.h"
#include "support/PanelRig.h"
#include "ui/Button.h"

#include <QTest>

using panels::frame;
using panels::json;
using panels::rawFrame;

namespace {

// The sect list is the rig's panel; the details page of one sect is beside it.
struct Pages : PanelRig<SectListPage>
{
    Pages()
        : PanelRig("sectListPanel")
    {}

    // Null until start has succeeded, so tests check start before they read actions or people.
    SectDetailsPage *details = nullptr;

    // The base start comes first because home is used right after it. A panel without a
    // SectDetailsPage makes the start fail, rather than the first read of details.
    bool start()
    {
        if (!PanelRig::start())
            return false;
        details = home->sectDetailsPanel->component<SectDetailsPage>();
        return details != nullptr;
    }
    // One string for each row in child order, with name, info and command joined by a bar:
    // 少林派|天下武功出少林。|look shaolin. A single comparison then covers count, order and content. Sects
    // are shown with the same row type as tasks.
    QStringList sects() const
    {
        QStringList rows;
        for (int i = 0; i < panel->rows->childCount(); ++i) {
            auto *row = panel->rows->child(i)->component<panels::TaskRow>();
            rows.append(row->taskName->text() + QLatin1Char('|') + row->taskInfo->text() +
                        QLatin1Char('|') + row->command);
        }
        return rows;
    }
    static QStringList buttons(ui::Container *group)
    {
        QStringList labels;
        for (int i = 0; i < group->childCount(); ++i) {
            auto *button = group->child(i)->component<common::NpcButton>();
            labels.append(button->text->text() + QLatin1Char('|') + button->command);
        }
        return labels;
    }
    QStringList actions() const { return buttons(details->actions); }
    QStringList people() const { return buttons(details->people); }
};

const char *twoSects = "[{'name':'华山派','info':'五岳剑派之一。','cmd':'look huashan'},"
                       "{'name':'少林派','info':'天下武功出少林。','cmd':'look shaolin'}]";
// Two actions and one person, so buttons left over from this sect show up when a later message
// should have cleared them.
const char *huashan = "{'name':'华山派','info':'五岳剑派之一，以剑法见长。',"
                      "'buttons':[{'name':'拜师','cmd':'bai yue'},{'name':'离开','cmd':'leave'}],"
                      "'npcs':[{'name':'岳不群','cmd':'look yue'}]}";

} // namespace

// Tests the two sect pages through their components: text and commands are read from fields, and
// buttons are tapped by calling tap instead of clicking in a window. Each test body builds its own
// Pages, so nothing carries over between data rows.
class TestSects : public QObject
{
    Q_OBJECT

private slots:
    void sectListShowsOneRowPerSect()
    {
        Pages p;
        QVERIFY(p.start());
        p.f.feed(frame(QStringLiteral("new_martialArt"), json(twoSects)));
        QVERIFY(p.home->sectListPanel->shown());
        QVERIFY(!p.home->homePage->shown());
        QCOMPARE(p.sects(), (QStringList{QStringLiteral("华山派|五岳剑派之一。|look huashan"),
                                         QStringLiteral("少林派|天下武功出少林。|look shaolin")}));
        const int from = panels::mark(p.f);
        qobject_cast<ui::Button *>(p.panel->rows->child(1))->tap();
        QCOMPARE(panels::sentSince(p.f, from), QStringList{QStringLiteral("look shaolin")});

        // An empty array is valid data: it clears the two rows but leaves the page open.
        p.f.feed(frame(QStringLiteral("new_martialArt"), json("[]")));
        QVERIFY(p.home->sectListPanel->shown());
        QCOMPARE(p.panel->rows->childCount(), 0);
    }

    void sectListStopsAtABadElement_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("rows");
        const QString code = QStringLiteral("new_martialArt");
        // Rows before the faulty element stay: A is complete and is shown, B lacks info and ends
        // the list, which leaves 1.
        QTest::newRow("element without info")
            << frame(code, json("[{'name':'A','info':'a','cmd':'x'},{'name':'B','cmd':'y'}]")) << 1;
        QTest::newRow("element without cmd") << frame(code, json("[{'name':'A','info':'a'}]")) << 0;
        QTest::newRow("an object, not an array")
            << frame(code, json("{'name':'A','info':'a','cmd':'x'}")) << 0;
        // The array itself is well formed; only its place as a bare value instead of a string
        // makes it fail.
        QTest::newRow("data not a string")
            << rawFrame(code, json("[{'name':'A','info':'a','cmd':'x'}]")) << 0;
    }
    void sectListStopsAtABadElement()
    {
        QFETCH(QString, message);
        QFETCH(int, rows);
        Pages p;
        QVERIFY(p.start());
        // Two rows are put there first, so a result of 0 or 1 proves that the old rows are removed
        // even when the new message is bad.
        p.f.feed(frame(QStringLiteral("new_martialArt"), json(twoSects)));
        p.f.feed(message);
        QCOMPARE(p.panel->rows->childCount(), rows);
        // A good message afterwards gives 2 rows, not 3 after a case that left 1: the fault does
        // not stick and the leftover row is replaced.
        p.f.feed(frame(QStringLiteral("new_martialArt"), json(twoSects)));
        QCOMPARE(p.panel->rows->childCount(), 2);
    }

    void detailsShowTheSectAndItsButtons()
    {
        Pages p;
        QVERIFY(p.start());
        p.f.feed(frame(QStringLiteral("new_martialArt"), json(twoSects)));
        p.f.feed(frame(QStringLiteral("new_martialArt_f2"), json(huashan)));
        QVERIFY(p.home->sectDetailsPanel->shown());
        // Neither page hides the other.
        QVERIFY(p.home->sectListPanel->shown());
        QVERIFY(!p.home->homePage->shown());
        QCOMPARE(p.details->title->text(), QStringLiteral("华山派"));
        QCOMPARE(p.details->info->text(), QStringLiteral("五岳剑派之一，以剑法见长。"));
        QCOMPARE(p.actions(),
                 (QStringList{QStringLiteral("拜师|bai yue"), QStringLiteral("离开|leave")}));
        QCOMPARE(p.people(), QStringList{QStringLiteral("岳不群|look yue")});

        const int from = panels::mark(p.f);
        qobject_cast<ui::Button *>(p.details->actions->child(0))->tap();
        qobject_cast<ui::Button *>(p.details->people->child(0))->tap();
        QCOMPARE(panels::sentSince(p.f, from),
                 (QStringList{QStringLiteral("bai yue"), QStringLiteral("look yue")}));

        p.f.feed(frame(QStringLiteral("new_martialArt_f2"),
                       json("{'name':'少林派','info':'禅武合一。','buttons':[],'npcs':[]}")));
        QCOMPARE(p.details->title->text(), QStringLiteral("少林派"));
        QCOMPARE(p.details->info->text(), QStringLiteral("禅武合一。"));
        QCOMPARE(p.actions(), QStringList());
        QCOMPARE(p.people(), QStringList());
    }

    void detailsStopAtTheFirstFault_data()
    {
        // Each row states what is left on the page after 华山派 was shown and the message followed.
        // Together they pin the order of filling: name, buttons, npcs, and info last, with both
        // button groups emptied beforehand.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("info");
        const QString code = QStringLiteral("new_martialArt_f2");
        const QString oldInfo = QStringLiteral("五岳剑派之一，以剑法见长。");
        // The title is already new when the missing buttons are noticed, and info, set last, is
        // still the old one.
        QTest::newRow("without buttons")
            << frame(code, json("{'name':'新','info':'新的','npcs':[]}")) << "新" << QStringList()
            << oldInfo;
        // Here the fault comes one step later, so B|b is already on the page.
        QTest::newRow("without npcs")
            << frame(code, json("{'name':'新','info':'新的','buttons':[{'name':'B','cmd':'b'}]}"))
            << "新" << QStringList{"B|b"} << oldInfo;
        // A missing text counts as empty and is no fault, unlike a missing list, so the old info
        // is overwritten too.
        QTest::newRow("absent name and info")
            << frame(code, json("{'buttons':[],'npcs':[]}")) << "" << QStringList() << "";
        // A number for cmd is found before the title is set, so the old title stays; the buttons
        // are gone all the same.
        QTest::newRow("member of the wrong kind")
            << frame(code, json("{'name':'新','info':'新的','buttons':[],"
                                "'npcs':[{'name':'N','cmd':7}]}"))
            << "华山派" << QStringList() << oldInfo;
        QTest::newRow("buttons not a list")
            << frame(code, json("{'name':'新','info':'新的','buttons':{},'npcs':[]}")) << "华山派"
            << QStringList() << oldInfo;
        QTest::newRow("data not JSON")
            << rawFrame(code, QStringLiteral("华山")) << "华山派" << QStringList() << oldInfo;
    }
    void detailsStopAtTheFirstFault()
    {
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QStringList, actions);
        QFETCH(QString, info);
        Pages p;
        QVERIFY(p.start());
        p.f.feed(frame(QStringLiteral("new_martialArt_f2"), json(huashan)));
        p.f.feed(message);
        QVERIFY(p.home->sectDetailsPanel->shown());
        QCOMPARE(p.details->title->text(), title);
        QCOMPARE(p.actions(), actions);
        // No case names a valid person, so the group must be empty each time, although 岳不群 was
        // there before.
        QCOMPARE(p.people(), QStringList());
        QCOMPARE(p.details->info->text(), info);
    }

    void closeReturnsToTheHomePage_data()
    {
        QTest::addColumn<bool>("details");
        QTest::newRow("sect list") << false;
        QTest::newRow("sect details") << true;
    }
    void closeReturnsToTheHomePage()
    {
        QFETCH(bool, details);
        Pages p;
        QVERIFY(p.start());
        p.f.feed(frame(QStringLiteral("new_martialArt"), json(twoSects)));
        p.f.feed(frame(QStringLiteral("new_martialArt_f2"), json(huashan)));
        // Marked after both pages are open, so the empty list at the end shows that closing sends
        // no command.
        const int from = panels::mark(p.f);
        if (details)
            p.details->close();
        else
            p.panel->close();
        QCOMPARE(p.home->sectDetailsPanel->shown(), !details);
        QCOMPARE(p.home->sectListPanel->shown(), details);
        // The other sect page is still open: the player is back on it, not on the home page.
        QVERIFY(!p.home->homePage->shown());
        QCOMPARE(p.home->front(), (details ? p.home->sectListPanel : p.home->sectDetailsPanel));
        if (details)
            p.panel->close();
        else
            p.details->close();
        // The home page comes back only with the last sect page closed, whichever order they go
        // in.
        QVERIFY(p.home->homePage->shown());
        QCOMPARE(p.home->front(), p.home->homePage);
        QCOMPARE(panels::sentSince(p.f, from), QStringList());
    }
};

QTEST_MAIN(TestSects)
#include "tst_sects.moc"
