// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/NpcButton.h"
#include "core/MalformedMessage.h"
#include "core/SendToServer.h"
#include "core/ServerMessage.h"
#include "home/Home.h"
#include "panels/SkillPanel.h"
#include "panels/SkillRow.h"
#include "support/Frames.h"
#include "support/PanelRig.h"
#include "ui/Button.h"
#include "ui/Toggle.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using frames::compact;

namespace {

// The category that makes the panel switch to its first tab. Payloads with another type leave the
// tabs as they are, so the choice of type decides whether a test sees that switch.
const QString unarmed = QStringLiteral("空手");

// Six categories whose tab commands carry a tag, so a test can tell which message left them.
QJsonArray types(const QString &tag, int count = 6)
{
    QJsonArray list;
    // Counts from 1, while tab() counts from 0: the command of tab(2) with tag "a" is "a tab3".
    for (int i = 1; i <= count; ++i)
        list.append(
            QJsonObject{{QStringLiteral("name"), QStringLiteral("类%1").arg(i)},
                        {QStringLiteral("cmd"), QStringLiteral("%1 tab%2").arg(tag).arg(i)}});
    return list;
}

// A complete, valid payload that tests then change by replacing or removing single members. The
// tag goes into the row and tab commands but not into the button's, which stays "score". Levels
// are strings here; a number in that place is a fault.
QJsonObject skills(const QString &tag, const QString &type)
{
    return {{QStringLiteral("skills"),
             QJsonArray{QJsonObject{{QStringLiteral("lev"), QStringLiteral("12")},
                                    {QStringLiteral("name"), QStringLiteral("基本拳脚")},
                                    {QStringLiteral("cmd"), tag + QStringLiteral(" quan")},
                                    {QStringLiteral("info"), QStringLiteral("拳脚功夫。")}},
                        QJsonObject{{QStringLiteral("lev"), QStringLiteral("6")},
                                    {QStringLiteral("name"), QStringLiteral("太祖长拳")},
                                    {QStringLiteral("cmd"), tag + QStringLiteral(" changquan")},
                                    {QStringLiteral("info"), QStringLiteral("<b>刚猛</b>")}}}},
            {QStringLiteral("buttons"),
             QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("属性")},
                                    {QStringLiteral("cmd"), QStringLiteral("score")}}}},
            {QStringLiteral("types"), types(tag)},
            {QStringLiteral("type"), type}};
}

// The panel keeps its tab commands in six separate members. Gathering them in tab order lets one
// comparison with tagged() cover them together.
QStringList tabCommands(const panels::SkillPanel *panel)
{
    return {panel->tab1Command, panel->tab2Command, panel->tab3Command,
            panel->tab4Command, panel->tab5Command, panel->tab6Command};
}

// The tab commands that types() would leave for the same tag. Both ends are one-based and
// included, so tagged("new", 1, 3) + tagged("old", 4, 6) describes a panel of which only the first
// half was overwritten.
QStringList tagged(const QString &tag, int from = 1, int to = 6)
{
    QStringList list;
    for (int i = from; i <= to; ++i)
        list.append(QStringLiteral("%1 tab%2").arg(tag).arg(i));
    return list;
}

} // namespace

// The skill panel against the real dispatcher and a real WebSocket peer.
class TestSkills : public QObject
{
    Q_OBJECT

private:
    // Rebuilt for each test and each data row; the home interface, the panel and f all live inside
    // it.
    std::unique_ptr<PanelRig<panels::SkillPanel>> m_rig;
    ClientFixture *f = nullptr;

    home::Home *home() const { return m_rig->home; }
    panels::SkillPanel *panel() const { return m_rig->panel; }
    ui::Toggle *tab(int i) const { return qobject_cast<ui::Toggle *>(panel()->tabs->child(i)); }
    // Returns the state of the six tabs together, so a comparison also catches two tabs being on
    // at once, or none.
    QList<bool> tabsOn() const
    {
        QList<bool> on;
        for (int i = 0; i < 6; ++i)
            on.append(tab(i)->isOn());
        return on;
    }
    // Rows are built on a later turn of the event loop, so a test must call m_rig->turn() after
    // feeding a message before it asks for one.
    panels::SkillRow *row(int i) const
    {
        return panel()->skillRows->child(i)->component<panels::SkillRow>();
    }
    ui::Button *commandButton(int i) const
    {
        return qobject_cast<ui::Button *>(panel()->commandButtons->child(i));
    }

    // Reading also resets: a command returned once does not come back in the next call, so each
    // check covers just the steps since the one before.
    QStringList sentSinceLast() { return f->sentSinceLastCheck(); }

private slots:
    void init()
    {
        m_rig = std::make_unique<PanelRig<panels::SkillPanel>>("skillPanel");
        // Must succeed before f is taken from the rig. A failure ends init() here, and Qt Test
        // then skips the test function.
        QVERIFY(m_rig->start());
        f = &m_rig->f;
        // What entering the home interface sends is not this panel's.
        QVERIFY(!sentSinceLast().contains(QStringLiteral("<no sync>")));
        QVERIFY(home()->homePage->shown());
        QVERIFY(!home()->skillPanel->shown());
    }
    void cleanup() { m_rig.reset(); }

    void skillsMessageOpensAndBuildsThePanel_data()
    {
        // The two message codes share one handling, so the same expectations run for both.
        QTest::addColumn<QString>("code");
        QTest::newRow("new_skill") << QStringLiteral("new_skill");
        QTest::newRow("skill_page") << QStringLiteral("skill_page");
    }
    void skillsMessageOpensAndBuildsThePanel()
    {
        QFETCH(QString, code);
        QAbstractItemModelTester rowsTester(panel()->skillRows->childModel());
        f->feed(frames::game(code, skills(QStringLiteral("a"), QStringLiteral("兵刃"))));

        QVERIFY(home()->skillPanel->shown());
        QVERIFY(!home()->homePage->shown());
        // Checked before the turn on purpose: the tab commands are stored while the message is
        // handled, unlike the rows.
        QCOMPARE(tabCommands(panel()), tagged(QStringLiteral("a")));
        // The rows come on the next turn.
        QCOMPARE(panel()->skillRows->childCount(), 0);
        QVERIFY(m_rig->turn());
        QCOMPARE(panel()->skillRows->childCount(), 2);
        QCOMPARE(row(0)->skillName->text(), QStringLiteral("基本拳脚"));
        QCOMPARE(row(0)->skillLevel->text(), QStringLiteral("12"));
        QCOMPARE(row(0)->skillInfo->text(), QStringLiteral("拳脚功夫。"));
        QCOMPARE(row(1)->skillName->text(), QStringLiteral("太祖长拳"));
        QCOMPARE(row(1)->skillInfo->text(), QStringLiteral("<b>刚猛</b>"));
        QCOMPARE(panel()->commandButtons->childCount(), 1);
        QCOMPARE(commandButton(0)->label()->text(), QStringLiteral("属性"));
        // The type is not "空手", so building the panel switches no tab and must not send anything.
        QCOMPARE(sentSinceLast(), QStringList());

        // The row's node is itself the button. The second row is tapped, so a mix-up of rows would
        // show as "a quan" instead of "a changquan".
        qobject_cast<ui::Button *>(panel()->skillRows->child(1))->tap();
        commandButton(0)->tap();
        QCOMPARE(sentSinceLast(),
                 (QStringList{QStringLiteral("a changquan"), QStringLiteral("score")}));
    }

    // Lists that come in one turn of the event loop (a burst from the socket) reach the rows
    // once, as the newest left them; the commands are each message's at once.
    void nextMessageReplacesRowsAndButtons()
    {
        // Created before the first message, so it would also count an insertion made for the list
        // that the second message replaces.
        QSignalSpy inserted(panel()->skillRows->childModel(), &QAbstractItemModel::rowsInserted);
        f->feed(frames::game(QStringLiteral("new_skill"), skills(QStringLiteral("a"), unarmed)));
        QCOMPARE(tabCommands(panel()), tagged(QStringLiteral("a")));
        QJsonObject other = skills(QStringLiteral("b"), QStringLiteral("内功"));
        // The new list has a single skill and leaves out "info", which tests both the smaller row
        // count and the missing text.
        other[QStringLiteral("skills")] =
            QJsonArray{QJsonObject{{QStringLiteral("lev"), QStringLiteral("30")},
                                   {QStringLiteral("name"), QStringLiteral("基本内功")},
                                   {QStringLiteral("cmd"), QStringLiteral("b neigong")}}};
        other[QStringLiteral("buttons")] = QJsonArray{};
        f->feed(frames::game(QStringLiteral("skill_page"), other));
        QCOMPARE(tabCommands(panel()), tagged(QStringLiteral("b")));
        QVERIFY(m_rig->turn());

        QCOMPARE(panel()->skillRows->childCount(), 1);
        // Two messages but one insertion: the list of tag "a" never became rows. Building rows for
        // each message would raise the count.
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(row(0)->skillName->text(), QStringLiteral("基本内功"));
        // An absent text member shows as empty.
        QCOMPARE(row(0)->skillInfo->text(), QString());
        QCOMPARE(panel()->commandButtons->childCount(), 0);
        QCOMPARE(tabCommands(panel()), tagged(QStringLiteral("b")));
    }

    void selectingATabSendsItsStoredCommand_data()
    {
        QTest::addColumn<int>("index");
        // Starts at 1 because the "空手" message has already switched tab 0 on, and a tap on a tab
        // that is on sends nothing. The row names are one-based, so index 1 is "tab 2".
        for (int i = 1; i < 6; ++i)
            QTest::addRow("tab %d", i + 1) << i;
    }
    void selectingATabSendsItsStoredCommand()
    {
        QFETCH(int, index);
        // Uses the unarmed type so that the first tab is known to be on, which lets the test see
        // it go off later.
        f->feed(frames::game(QStringLiteral("new_skill"), skills(QStringLiteral("a"), unarmed)));
        QCOMPARE(sentSinceLast(), QStringList());
        QVERIFY(tab(0)->isOn());

        tab(index)->tap();
        // The tab that turns off sends nothing; tapping the tab that is on changes nothing.
        tab(index)->tap();
        QCOMPARE(sentSinceLast(), QStringList{QStringLiteral("a tab%1").arg(index + 1)});
        QVERIFY(tab(index)->isOn());
        QVERIFY(!tab(0)->isOn());
    }

    void unarmedMessageSelectsTheFirstTab()
    {
        // The first message: nothing is stored yet, so switching the first tab on sends nothing.
        f->feed(frames::game(QStringLiteral("new_skill"), skills(QStringLiteral("a"), unarmed)));
        QCOMPARE(tabsOn(), (QList<bool>{true, false, false, false, false, false}));
        QCOMPARE(sentSinceLast(), QStringList());

        // With the first tab already on, nothing more is asked.
        f->feed(frames::game(QStringLiteral("skill_page"), skills(QStringLiteral("b"), unarmed)));
        QCOMPARE(sentSinceLast(), QStringList());

        // The message before sent nothing but did replace the stored commands, so the fourth tab
        // now sends the command of tag "b", not "a".
        tab(3)->tap();
        QCOMPARE(sentSinceLast(), QStringList{QStringLiteral("b tab4")});
        // Another category leaves the tabs alone.
        f->feed(frames::game(QStringLiteral("skill_page"),
                             skills(QStringLiteral("c"), QStringLiteral("轻功"))));
        QCOMPARE(tabsOn(), (QList<bool>{false, false, false, true, false, false}));
        QCOMPARE(sentSinceLast(), QStringList());

        // "空手" while another tab is on: back to the first tab, asking once with the command the
        // previous message left for it.
        f->feed(frames::game(QStringLiteral("skill_page"), skills(QStringLiteral("d"), unarmed)));
        // The order inside the handling shows here: the tab is switched before the new commands
        // are stored. That is why the command sent is "c tab1", while the panel holds those of "d"
        // afterwards.
        QCOMPARE(tabsOn(), (QList<bool>{true, false, false, false, false, false}));
        QCOMPARE(sentSinceLast(), QStringList{QStringLiteral("c tab1")});
        QCOMPARE(tabCommands(panel()), tagged(QStringLiteral("d")));
    }

    void onlyTheFirstSixTypesAreTabs()
    {
        QJsonObject data = skills(QStringLiteral("a"), QStringLiteral("兵刃"));
        // Two categories more than there are tabs; the seventh and eighth must neither add a tab
        // nor disturb the six stored commands.
        data[QStringLiteral("types")] = types(QStringLiteral("a"), 8);
        f->feed(frames::game(QStringLiteral("new_skill"), data));
        QCOMPARE(tabCommands(panel()), tagged(QStringLiteral("a")));
        QCOMPARE(panel()->tabs->childCount(), 6);

        // Index 6 would be the seventh category, which the payload does contain, yet it has no
        // tab. The next two calls cover a negative index and a tab going off; only the last call,
        // with index 5, may send.
        panel()->onTabToggled(true, 6);
        panel()->onTabToggled(true, -1);
        panel()->onTabToggled(false, 2);
        panel()->onTabToggled(true, 5);
        QCOMPARE(sentSinceLast(), QStringList{QStringLiteral("a tab6")});
    }

    void tabWithoutCommandSendsNothing()
    {
        QJsonObject data = skills(QStringLiteral("a"), QStringLiteral("兵刃"));
        QJsonArray list = types(QStringLiteral("a"));
        // The third category keeps its name but has no "cmd". That is accepted: the tab can be
        // switched on and simply has nothing to send.
        list[2] = QJsonObject{{QStringLiteral("name"), QStringLiteral("类3")}};
        data[QStringLiteral("types")] = list;
        f->feed(frames::game(QStringLiteral("new_skill"), data));
        tab(2)->tap();
        // A tap on a tab with a command shows that the silent one before it did not stop the
        // others from working.
        tab(1)->tap();
        QCOMPARE(sentSinceLast(), QStringList{QStringLiteral("a tab2")});
    }

    void potentialText_data()
    {
        QTest::addColumn<QJsonValue>("pot");
        QTest::addColumn<QString>("shown");
        QTest::newRow("number") << QJsonValue(35) << QStringLiteral("潜能：35");
        QTest::newRow("digits") << QJsonValue(QStringLiteral("35")) << QStringLiteral("潜能：35");
        QTest::newRow("negative") << QJsonValue(-5) << QStringLiteral("潜能：-5");
        // Null counts as zero, both as a JSON null and, in the next row, as the text "null".
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << QStringLiteral("潜能：0");
        QTest::newRow("text null")
            << QJsonValue(QStringLiteral("null")) << QStringLiteral("潜能：0");
    }
    void potentialText()
    {
        QFETCH(QJsonValue, pot);
        QFETCH(QString, shown);
        // Carries a second member beside "pot", which must not affect the text.
        const QJsonObject data{{QStringLiteral("pot"), pot},
                               {QStringLiteral("name"), QStringLiteral("张三")}};
        // Refreshed while the panel is hidden, too.
        panel()->showPotential(ServerMessage({{QStringLiteral("code"), QStringLiteral("hp")},
                                              {QStringLiteral("data"), compact(data)}}));
        QVERIFY(!home()->skillPanel->shown());
        QCOMPARE(panel()->potentialText->text(), shown);
    }

    void badPotentialLeavesTheText_data()
    {
        QTest::addColumn<QString>("data");
        QTest::newRow("missing") << QStringLiteral("{\"name\":\"x\"}");
        QTest::newRow("fraction") << QStringLiteral("{\"pot\":1.5}");
        QTest::newRow("word") << QStringLiteral("{\"pot\":\"许多\"}");
        QTest::newRow("bool") << QStringLiteral("{\"pot\":true}");
        // 2147483648 is 2^31, one more than the largest 32-bit signed integer, so it has to be
        // refused rather than wrap to a negative number.
        QTest::newRow("too large") << QStringLiteral("{\"pot\":2147483648}");
        QTest::newRow("not JSON") << QStringLiteral("pot=3");
        QTest::newRow("array") << QStringLiteral("[35]");
    }
    void badPotentialLeavesTheText()
    {
        QFETCH(QString, data);
        // Takes the payload as text, so it can carry data that is not JSON.
        const auto hp = [](const QString &text) {
            return ServerMessage(
                {{QStringLiteral("code"), QStringLiteral("hp")}, {QStringLiteral("data"), text}});
        };
        // Sets a known value first. The final check then shows that the exception is thrown before
        // the label is touched: it still reads 7, not an empty or half-made text.
        panel()->showPotential(hp(QStringLiteral("{\"pot\":7}")));
        QVERIFY_THROWS_EXCEPTION(core::MalformedMessage, panel()->showPotential(hp(data)));
        QCOMPARE(panel()->potentialText->text(), QStringLiteral("潜能：7"));
    }

    void closeReturnsToThePageItOpenedOver_data()
    {
        QTest::addColumn<QString>("over");
        QTest::newRow("home page") << QStringLiteral("homePage");
        QTest::newRow("room view") << QStringLiteral("roomView");
        QTest::newRow("sect details") << QStringLiteral("sectDetails");
    }
    void closeReturnsToThePageItOpenedOver()
    {
        QFETCH(QString, over);
        home::Home *h = home();
        // Pages are matched to the data rows by kind(), so the strings in the table have to equal
        // the kinds of these nodes, "sectDetails" for the last one.
        const QList<ui::Node *> pages = {h->homePage, h->roomView, h->sectDetailsPanel};
        // Shows exactly one of the three, so there is a single page that close() can be expected
        // to bring back.
        for (ui::Node *page : pages)
            page->setShown(page->kind() == over);

        f->feed(frames::game(QStringLiteral("new_skill"),
                             skills(QStringLiteral("a"), QStringLiteral("兵刃"))));
        for (ui::Node *page : pages)
            QVERIFY2(!page->shown(), qPrintable(page->kind()));
        // A later message while open keeps the page to return to.
        f->feed(frames::game(QStringLiteral("skill_page"),
                             skills(QStringLiteral("b"), QStringLiteral("内功"))));

        panel()->close();
        QVERIFY(!h->skillPanel->shown());
        for (ui::Node *page : pages)
            QCOMPARE(page->shown(), page->kind() == over);
        QCOMPARE(panel()->status, 0);

        // Reopened over the home page, it returns there, not to the page of the last time.
        for (ui::Node *page : pages)
            page->setShown(page == h->homePage);
        f->feed(frames::game(QStringLiteral("new_skill"),
                             skills(QStringLiteral("c"), QStringLiteral("兵刃"))));
        panel()->close();
        for (ui::Node *page : pages)
            QCOMPARE(page->shown(), page == h->homePage);
    }

    void badPayloadStopsAtTheFirstFault_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<bool>("firstTabOn");
        QTest::addColumn<QStringList>("commands");

        // The default type is not "空手", so the first tab stays off unless a row asks for the
        // unarmed type.
        const auto without = [](const QString &member,
                                const QString &type = QStringLiteral("兵刃")) {
            QJsonObject data = skills(QStringLiteral("new"), type);
            data.remove(member);
            return compact(data);
        };
        const auto with = [](const QString &member, const QJsonValue &value) {
            // Uses the unarmed type, so any payload that gets as far as the type switches the
            // first tab on. Rows that expect it off thereby prove that the handling ended earlier.
            QJsonObject data = skills(QStringLiteral("new"), unarmed);
            data[member] = value;
            return compact(data);
        };
        QJsonArray wrongKind = skills(QString(), unarmed).value(QStringLiteral("skills")).toArray();
        QJsonObject second = wrongKind.at(1).toObject();
        // Only the second skill is wrong: its level is the number 6 instead of a string. The
        // expected row count is still 0, because the sound first skill is not kept either.
        second[QStringLiteral("lev")] = 6;
        wrongKind[1] = second;

        const QStringList old = tagged(QStringLiteral("old"));
        // The mapping checks every kind first: the panel stays open and empty.
        QTest::newRow("not JSON") << QStringLiteral("{skills") << 0 << 0 << false << old;
        QTest::newRow("number for a string")
            << with(QStringLiteral("skills"), wrongKind) << 0 << 0 << false << old;
        QTest::newRow("list is an object")
            << with(QStringLiteral("buttons"), QJsonObject{}) << 0 << 0 << false << old;
        QTest::newRow("type is a number")
            << with(QStringLiteral("type"), 1) << 0 << 0 << false << old;
        QTest::newRow("element not an object")
            << with(QStringLiteral("types"), QJsonArray{QStringLiteral("x")}) << 0 << 0 << false
            << old;
        // An absent member ends the handling where it is needed.
        QTest::newRow("no skills") << without(QStringLiteral("skills")) << 0 << 0 << false << old;
        // This row and the ones after it trace the order of handling: skills, buttons, type, then
        // types. Without "buttons" the two skill rows are already in; without "type" the button is
        // there too.
        QTest::newRow("no buttons") << without(QStringLiteral("buttons")) << 2 << 0 << false << old;
        QTest::newRow("no type") << without(QStringLiteral("type")) << 2 << 1 << false << old;
        // The type is read and the first tab goes on before the missing list ends the handling, so
        // the commands of the old message remain.
        QTest::newRow("no types, unarmed")
            << without(QStringLiteral("types"), unarmed) << 2 << 1 << true << old;
        // The commands are stored one by one: the first three are new when the list runs out, and
        // tabs 4 to 6 keep the old ones.
        QTest::newRow("three types")
            << with(QStringLiteral("types"), types(QStringLiteral("new"), 3)) << 2 << 1 << true
            << tagged(QStringLiteral("new"), 1, 3) + tagged(QStringLiteral("old"), 4, 6);
    }
    void badPayloadStopsAtTheFirstFault()
    {
        QFETCH(QString, data);
        QFETCH(int, rows);
        QFETCH(int, buttons);
        QFETCH(bool, firstTabOn);
        QFETCH(QStringList, commands);

        f->feed(frames::game(QStringLiteral("new_skill"),
                             skills(QStringLiteral("old"), QStringLiteral("兵刃"))));
        // Moves the selection to the third tab, so the first one is off before the bad message and
        // can only be on afterwards because that message switched it.
        tab(2)->tap();
        QCOMPARE(sentSinceLast(), QStringList{QStringLiteral("old tab3")});
        home()->skillPanel->hide();
        home()->homePage->show();

        f->feed(frames::raw(QStringLiteral("skill_page"), data));
        QVERIFY(home()->skillPanel->shown());
        QVERIFY(!home()->homePage->shown());
        // The rows that were accepted before the fault still need their turn of the event loop, so
        // the counts are checked after it.
        QVERIFY(m_rig->turn());
        QCOMPARE(panel()->skillRows->childCount(), rows);
        QCOMPARE(panel()->commandButtons->childCount(), buttons);
        QCOMPARE(tab(0)->isOn(), firstTabOn);
        QCOMPARE(tabCommands(panel()), commands);
        // Switching to the first tab asked with the command stored before.
        QCOMPARE(sentSinceLast(),
                 firstTabOn ? QStringList{QStringLiteral("old tab1")} : QStringList());

        // The next message is handled normally.
        f->feed(frames::game(QStringLiteral("skill_page"),
                             skills(QStringLiteral("next"), QStringLiteral("内功"))));
        QVERIFY(m_rig->turn());
        QCOMPARE(panel()->skillRows->childCount(), 2);
        QCOMPARE(tabCommands(panel()), tagged(QStringLiteral("next")));
    }

    // A clear also drops the lists still waiting for their turn.
    void clearDropsTheWaitingLists()
    {
        f->feed(frames::game(QStringLiteral("new_skill"),
                             skills(QStringLiteral("a"), QStringLiteral("兵刃"))));
        panel()->clear();
        // The turn has to run after clear(); checking at once would find no rows in any case,
        // since they are not built until then.
        QVERIFY(m_rig->turn());
        QCOMPARE(panel()->skillRows->childCount(), 0);
        QCOMPARE(panel()->commandButtons->childCount(), 0);
    }

    void dataMustBeText()
    {
        f->feed(frames::game(QStringLiteral("new_skill"),
                             skills(QStringLiteral("a"), QStringLiteral("兵刃"))));
        // The object itself in "data", instead of its text, is not a payload.
        f->feed(frames::raw(QStringLiteral("new_skill"),
                            skills(QStringLiteral("b"), QStringLiteral("兵刃"))));
        QVERIFY(m_rig->turn());
        // The skills of tag "a" were still waiting when the second message came. The count of 0
        // shows that a message without a usable payload drops them, while the tab commands of "a"
        // stay.
        QCOMPARE(panel()->skillRows->childCount(), 0);
        QCOMPARE(tabCommands(panel()), tagged(QStringLiteral("a")));
    }
};

// Supplies main() for the test. The include after it brings in the moc output, which a Q_OBJECT
// class defined in a .cpp needs.
QTEST_MAIN(TestSkills)
#include "tst_skills.moc"
