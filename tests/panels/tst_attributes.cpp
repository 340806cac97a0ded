// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/NpcButton.h"
#include "core/ClientRoot.h"
#include "home/Home.h"
#include "home/LogAndChat.h"
#include "panels/CharacterAttributeRow.h"
#include "panels/CharacterPanel.h"
#include "panels/EquipmentRow.h"
#include "panels/PanelFrames.h"
#include "support/PanelRig.h"
#include "ui/Button.h"
#include "ui/PopupLayer.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using panels::frame;
using panels::json;
using panels::rawFrame;

namespace {

// Feeds the character panel frames with attributes, a bag or equipment, and checks the rows, texts
// and commands that come of them. A test builds its own Panel, calls start and then feeds
// newScore, newBag or newEqu through the fixture. Attributes and equipment can be read straight
// after the feed, whereas a bag reaches its label and rows only once turn has been called.
// Commands are checked by taking a mark, tapping and reading what was sent since. Faulty messages
// are followed through as well, to show what they leave on the panel.
struct Panel : PanelRig<panels::CharacterPanel>
{
    Panel()
        : PanelRig("characterPanel")
    {}

    // Gives the component that holds the row's texts and button, not the node itself. The index
    // must be that of an existing row.
    panels::CharacterAttributeRow *property(int i) const
    {
        return panel->attributeRows->child(i)->component<panels::CharacterAttributeRow>();
    }
    // Each text holds name and value together, such as "臂力：20", since the row shows both in one
    // label.
    QStringList propertyTexts() const
    {
        QStringList texts;
        for (int i = 0; i < panel->attributeRows->childCount(); ++i)
            texts.append(property(i)->value->text());
        return texts;
    }
    // A bag row is reached in two ways: through this component for its label and stored command,
    // and as a ui::Button where a test taps it.
    common::NpcButton *bagItem(int i) const
    {
        return panel->bagList->child(i)->component<common::NpcButton>();
    }
    // Reads the rows that exist now. Between a newBag frame and the turn these are still the old
    // ones, and several tests rely on that.
    QStringList bagLabels() const
    {
        QStringList labels;
        for (int i = 0; i < panel->bagList->childCount(); ++i)
            labels.append(bagItem(i)->text->text());
        return labels;
    }
    panels::EquipmentRow *weapon(int i) const
    {
        return panel->equipmentList->child(i)->component<panels::EquipmentRow>();
    }
    // These are the names of the places, such as 武器, from the position label; what is worn there
    // is in the row's info label.
    QStringList weaponNames() const
    {
        QStringList names;
        for (int i = 0; i < panel->equipmentList->childCount(); ++i)
            names.append(weapon(i)->position->text());
        return names;
    }
    // 0 is the attributes, 1 the bag and 2 the equipment. QList::at requires an index within the
    // list.
    ui::Toggle *tab(int i) const { return panel->toggles.at(i); }
};

// One value is a number and the other a string of digits, as both have to be shown alike. The
// second attribute has no explanation.
const char *twoAttributes = "{'items':[{'name':'臂力','value':20,'explain':'臂力决定攻击。'},"
                            "{'name':'悟性','value':'30'}]}";
// Here the money is a text; other frames in these tests send a number, which the label has to show
// just as well.
const char *bag = "{'money':'1两银子','items':[{'name':'干粮','cmd':'eat gan liang'},"
                  "{'name':'长剑','cmd':'wield sword'}]}";
// The first item carries both "cmds" and "cmd", so a panel that read the wrong member would send
// "ignored".
const char *equipment = "{'text':'你身上穿戴着：','items':["
                        "{'name':'武器','info':'长剑','cmds':'unwield sword','cmd':'ignored'},"
                        "{'name':'衣服','info':'布衣','cmds':'remove cloth'}]}";

} // namespace

// The class has no members of its own, so a test cannot see what another one did and may be run
// singly or in any order.
class TestAttributes : public QObject
{
    Q_OBJECT

private slots:
    void attributeRowShowsNameAndValue_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("text");
        // Whether the row's explanation button is expected to be shown.
        QTest::addColumn<bool>("explained");
        QTest::newRow("number") << "{'name':'臂力','value':12}"
                                << "臂力：12" << false;
        QTest::newRow("digits") << "{'name':'悟性','value':'30'}"
                                << "悟性：30" << false;
        // Null, an empty text and 0 all have to end up as "A：0".
        QTest::newRow("null value") << "{'name':'A','value':null}"
                                    << "A：0" << false;
        QTest::newRow("empty value") << "{'name':'A','value':''}"
                                     << "A：0" << false;
        QTest::newRow("zero") << "{'name':'A','value':0}"
                              << "A：0" << false;
        // A null name counts as an empty one, so the row starts with the colon. A missing name is
        // a fault instead, covered by the bad payload rows below.
        QTest::newRow("null name") << "{'name':null,'value':5}"
                                   << "：5" << false;
        QTest::newRow("text value") << "{'name':'门派','value':'华山派'}"
                                    << "门派：华山派" << false;
        QTest::newRow("explained") << "{'name':'A','value':1,'explain':'说明'}"
                                   << "A：1" << true;
        // It is the presence of "explain" that brings the button, not its content: an empty
        // explanation still shows it.
        QTest::newRow("empty explanation") << "{'name':'A','value':1,'explain':''}"
                                           << "A：1" << true;
    }
    void attributeRowShowsNameAndValue()
    {
        QFETCH(QString, element);
        QFETCH(QString, text);
        QFETCH(bool, explained);
        Panel p;
        QVERIFY(p.start());
        // Wraps the single element in a list. The bytes have a name of their own because json
        // takes a bare pointer, which must stay valid during the call.
        const QByteArray items = "{'items':[" + element.toUtf8() + "]}";
        p.f.feed(frame(QStringLiteral("newScore"), json(items.constData())));
        QCOMPARE(p.propertyTexts(), QStringList{text});
        QCOMPARE(p.property(0)->button->shown(), explained);
    }

    void explanationOpensTheDetailsPage_data()
    {
        QTest::addColumn<QString>("explain");
        QTest::newRow("text") << QStringLiteral("臂力决定攻击。");
        // A null QString compares equal to an empty one, so this row expects an empty details
        // label.
        QTest::newRow("empty") << QString();
    }
    void explanationOpensTheDetailsPage()
    {
        QFETCH(QString, explain);
        Panel p;
        QVERIFY(p.start());
        const QByteArray items =
            "{'items':[{'name':'A','value':1,'explain':'" + explain.toUtf8() + "'}]}";
        p.f.feed(frame(QStringLiteral("newScore"), json(items.constData())));
        // Popups may already be open after the start, so the test compares with this count rather
        // than with a fixed number.
        const int before = int(p.f.popupKinds().size());
        p.property(0)->button->tap();
        QCOMPARE(p.f.popupKinds().size(), before + 1);
        QCOMPARE(p.f.popupKinds().constLast(), QStringLiteral("systemDetails"));
        // The newest popup is the last child of the layer, so this is the page that the tap has
        // just opened.
        ui::Node *page = p.f.client->popups()->sceneChildren().constLast();
        // The label is reached by its place in the page's tree. If the layout of the details page
        // changes, this path must follow.
        QCOMPARE(qobject_cast<ui::Label *>(page->child(1)->child(0))->text(), explain);
    }

    void newScoreOpensThePanelAndRebuildsTheList()
    {
        Panel p;
        QVERIFY(p.start());
        QVERIFY(!p.home->characterPanel->shown());
        // Attached before the first message, so the filling, the rebuilding and the emptying are
        // all checked against the rules for item models.
        QAbstractItemModelTester tester(p.panel->attributeRows->childModel());
        p.f.feed(frame(QStringLiteral("newScore"), json(twoAttributes)));
        QVERIFY(p.home->characterPanel->shown());
        QVERIFY(!p.home->homePage->shown());
        QCOMPARE(p.propertyTexts(),
                 (QStringList{QStringLiteral("臂力：20"), QStringLiteral("悟性：30")}));
        QCOMPARE(p.property(0)->info, QStringLiteral("臂力决定攻击。"));

        // A second message replaces the rows: one attribute after two leaves one row, not three.
        p.f.feed(frame(QStringLiteral("newScore"), json("{'items':[{'name':'B','value':2}]}")));
        QCOMPARE(p.propertyTexts(), QStringList{QStringLiteral("B：2")});
        p.f.feed(frame(QStringLiteral("newScore"), json("{'items':[]}")));
        // An empty list is valid: it removes the rows, but the panel stays open.
        QVERIFY(p.home->characterPanel->shown());
        QCOMPARE(p.panel->attributeRows->childCount(), 0);
    }

    void closeReturnsToThePageItOpenedOver_data()
    {
        QTest::addColumn<bool>("fromRoom");
        // How many newScore messages arrive before the panel is closed. The second of them finds
        // the panel already open and the room hidden.
        QTest::addColumn<int>("scores");
        QTest::newRow("home page") << false << 1;
        QTest::newRow("room view") << true << 1;
        QTest::newRow("room view, second newScore") << true << 2;
    }
    void closeReturnsToThePageItOpenedOver()
    {
        QFETCH(bool, fromRoom);
        QFETCH(int, scores);
        Panel p;
        QVERIFY(p.start());
        if (fromRoom) {
            // Puts the room in front by hand, as the panel must remember which page it covered.
            p.home->homePage->hide();
            p.home->roomView->show();
        }
        for (int i = 0; i < scores; ++i)
            p.f.feed(frame(QStringLiteral("newScore"), json(twoAttributes)));
        QVERIFY(!p.home->roomView->shown());
        QVERIFY(!p.home->homePage->shown());
        // status holds the page to return to: 1 for the room, 0 for the home page. With two
        // messages it must still be 1, although the room was already hidden when the second one
        // came.
        QCOMPARE(p.panel->status, fromRoom ? 1 : 0);

        p.panel->close();
        QVERIFY(!p.home->characterPanel->shown());
        QCOMPARE(p.home->roomView->shown(), fromRoom);
        QCOMPARE(p.home->homePage->shown(), !fromRoom);
        // Closing sets it back to 0, so the room is not remembered for the next opening, which the
        // steps below try out.
        QCOMPARE(p.panel->status, 0);

        // Opened again from the home page, it returns there.
        if (fromRoom) {
            p.home->roomView->hide();
            p.home->homePage->show();
            p.f.feed(frame(QStringLiteral("newScore"), json(twoAttributes)));
            p.panel->close();
            QVERIFY(p.home->homePage->shown());
            QVERIFY(!p.home->roomView->shown());
        }
    }

    void tabsSwitchPagesAndAskForTheirLists()
    {
        Panel p;
        QVERIFY(p.start());
        p.f.feed(frame(QStringLiteral("newScore"), json(twoAttributes)));
        QCOMPARE(p.panel->toggles.size(), 3);
        QVERIFY(p.panel->attributesPanel->shown());

        // The mark is taken after newScore, so just the request made by the tap is counted:
        // turning to the bag asks the server for it once.
        int from = panels::mark(p.f);
        p.tab(1)->tap();
        QCOMPARE(panels::sentSince(p.f, from), QStringList{QStringLiteral("newBag")});
        QVERIFY(!p.panel->attributesPanel->shown());
        QVERIFY(p.panel->backpackPanel->shown());
        QVERIFY(!p.panel->equipmentPanel->shown());

        // Tapping the tab that is on changes nothing; the tab turned off sends nothing.
        from = panels::mark(p.f);
        p.tab(1)->tap();
        p.tab(2)->tap();
        QCOMPARE(panels::sentSince(p.f, from), QStringList{QStringLiteral("newEqu")});
        QVERIFY(!p.panel->attributesPanel->shown());
        QVERIFY(!p.panel->backpackPanel->shown());
        QVERIFY(p.panel->equipmentPanel->shown());

        from = panels::mark(p.f);
        p.tab(0)->tap();
        // The attributes have nothing to ask for on a tap; their rows are still there from
        // newScore.
        QCOMPARE(panels::sentSince(p.f, from), QStringList());
        QVERIFY(p.panel->attributesPanel->shown());
        QVERIFY(!p.panel->backpackPanel->shown());
        QVERIFY(!p.panel->equipmentPanel->shown());
    }

    void panelReopensOnTheLastTab()
    {
        Panel p;
        QVERIFY(p.start());
        p.f.feed(frame(QStringLiteral("newScore"), json(twoAttributes)));
        p.tab(2)->tap();
        p.panel->close();
        // newScore opens the panel but does not choose a tab, so the equipment is in front again.
        p.f.feed(frame(QStringLiteral("newScore"), json(twoAttributes)));
        QVERIFY(p.tab(2)->isOn());
        QVERIFY(p.panel->equipmentPanel->shown());
        QVERIFY(!p.panel->attributesPanel->shown());
        // The attribute rows are filled even though their page is hidden behind another tab.
        QCOMPARE(p.panel->attributeRows->childCount(), 2);
    }

    void roomBagControlShowsTheBag_data()
    {
        QTest::addColumn<int>("lastTab"); // the tab chosen before; -1: the panel never opened
        QTest::newRow("never opened") << -1;
        QTest::newRow("left on the equipment") << 2;
        // Here the bag's tab is on already, and tapping a tab that is on sends nothing. The
        // control in the room must therefore see to the request itself.
        QTest::newRow("left on the bag") << 1;
    }
    void roomBagControlShowsTheBag()
    {
        QFETCH(int, lastTab);
        Panel p;
        QVERIFY(p.start());
        // Opens the panel once, chooses the tab and closes it again, to leave it as a player would
        // have done earlier.
        if (lastTab >= 0) {
            p.f.feed(frame(QStringLiteral("newScore"), json(twoAttributes)));
            p.tab(lastTab)->tap();
            p.panel->close();
        }
        p.home->homePage->hide();
        p.home->roomView->show();
        auto *lac = p.home->logPage->component<home::LogAndChat>();
        // The function buttons must be active with the room in front, or the tap below would prove
        // nothing about the room.
        QVERIFY(lac->functionButtons->activeInHierarchy());
        ui::Button *bagControl = nullptr;
        // The control is found by its label among the children of the button row, so its place in
        // the row does not matter.
        for (ui::Node *node : lac->functionButtons->sceneChildren()) {
            auto *button = qobject_cast<ui::Button *>(node);
            if (button && button->label()->text() == QStringLiteral("背包"))
                bagControl = button;
        }
        QVERIFY(bagControl);

        // Exactly one request is expected from every starting tab. Coming from the equipment, the
        // switch of tabs and the control must not both ask.
        const int from = panels::mark(p.f);
        bagControl->tap();
        QCOMPARE(panels::sentSince(p.f, from), QStringList{QStringLiteral("newBag")});
        QCOMPARE(p.home->front(), p.home->characterPanel);
        QVERIFY(p.tab(1)->isOn());
        // activeInHierarchy also takes the parents into account: the page must be turned on and
        // the panel around it shown.
        QVERIFY(p.panel->backpackPanel->activeInHierarchy());
        QVERIFY(!p.panel->attributesPanel->shown());
        QVERIFY(!p.panel->equipmentPanel->shown());
        QVERIFY(!p.home->roomView->shown());
        p.f.feed(frame(QStringLiteral("newBag"), json(bag)));
        QVERIFY(p.turn());
        QCOMPARE(p.bagLabels(), (QStringList{QStringLiteral("干粮"), QStringLiteral("长剑")}));

        // Back goes to the room it was opened from.
        p.panel->close();
        QVERIFY(!p.home->characterPanel->shown());
        QVERIFY(p.home->roomView->shown());
        QVERIFY(!p.home->homePage->shown());
    }

    void bagShowsMoneyAndItemButtons()
    {
        Panel p;
        QVERIFY(p.start());
        p.f.feed(frame(QStringLiteral("newBag"), json(bag)));
        QVERIFY(p.turn());
        QCOMPARE(p.panel->money->text(), QStringLiteral("1两银子"));
        QCOMPARE(p.bagLabels(), (QStringList{QStringLiteral("干粮"), QStringLiteral("长剑")}));
        // Refilled in place: the panel stays hidden.
        QVERIFY(!p.home->characterPanel->shown());
        // Unlike newScore, a newBag message fills the panel without bringing it to the front.
        QVERIFY(p.home->homePage->shown());

        const int from = panels::mark(p.f);
        // Row 1 is 长剑, and the tap has to send the "cmd" that came with that item.
        qobject_cast<ui::Button *>(p.panel->bagList->child(1))->tap();
        QCOMPARE(panels::sentSince(p.f, from), QStringList{QStringLiteral("wield sword")});

        // The money comes as a number this time and has to appear as "250".
        p.f.feed(frame(QStringLiteral("newBag"),
                       json("{'money':250,'items':[{'name':'铜板','cmd':''}]}")));
        // Until the turn the rows on screen are the old ones, with the commands they show.
        QCOMPARE(p.bagLabels(), (QStringList{QStringLiteral("干粮"), QStringLiteral("长剑")}));
        QCOMPARE(p.bagItem(1)->command, QStringLiteral("wield sword"));
        QVERIFY(p.turn());
        QCOMPARE(p.panel->money->text(), QStringLiteral("250"));
        QCOMPARE(p.bagLabels(), QStringList{QStringLiteral("铜板")});
    }

    // A refill keeps the rows that are still needed: only the missing ones are made and only the
    // surplus goes, so a view redraws labels instead of remaking every button.
    void bagIsRefilledInPlace()
    {
        Panel p;
        QVERIFY(p.start());
        p.f.feed(frame(QStringLiteral("newBag"), json(bag)));
        QVERIFY(p.turn());
        // A QPointer turns null when its object is deleted. It can therefore show both that the
        // row survives the first refill and that it is really gone after the last.
        QPointer<ui::Node> firstRow = p.panel->bagList->child(0);
        QAbstractItemModelTester tester(p.panel->bagList->childModel(),
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        // The spies are made after the first fill, so they count just what the refills do to the
        // rows.
        QSignalSpy inserted(p.panel->bagList->childModel(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(p.panel->bagList->childModel(), &QAbstractItemModel::rowsRemoved);

        p.f.feed(frame(QStringLiteral("newBag"),
                       json("{'money':3,'items':[{'name':'甲','cmd':'a'},{'name':'乙','cmd':'b'},"
                            "{'name':'丙','cmd':'c'}]}")));
        QVERIFY(p.turn());
        QCOMPARE(p.bagLabels(),
                 (QStringList{QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")}));
        // The same node as before, with a new label: going from two rows to three keeps both old
        // ones.
        QCOMPARE(p.panel->bagList->child(0), firstRow.data());
        // One insertion for the one missing row and no removal. Clearing and rebuilding the list
        // would show up in both counts.
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(removed.count(), 0);
        // A reused row must take over the new command too; a leftover would send "eat gan liang"
        // here.
        const int from = panels::mark(p.f);
        qobject_cast<ui::Button *>(p.panel->bagList->child(0))->tap();
        QCOMPARE(panels::sentSince(p.f, from), QStringList{QStringLiteral("a")});

        p.f.feed(frame(QStringLiteral("newBag"), json("{'money':3,'items':[]}")));
        QVERIFY(p.turn());
        QCOMPARE(p.panel->bagList->childCount(), 0);
        QVERIFY(firstRow.isNull());
    }

    // Bags that come in one turn of the event loop (a burst from the socket) reach the rows once,
    // as the newest of them left them: a message stopped by a fault counts with the rows and the
    // money it read before the fault.
    void burstShowsTheNewestBagOnce_data()
    {
        QTest::addColumn<QStringList>("bags"); // frames, in order
        QTest::addColumn<QString>("money");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("commands");

        // The three lists differ in length, so a burst would have to add and drop rows if each of
        // its bags were shown in turn.
        const QString code = QStringLiteral("newBag");
        const QString three =
            frame(code, json("{'money':'3两','items':[{'name':'甲','cmd':'a'},"
                             "{'name':'乙','cmd':'b'},{'name':'丙','cmd':'c'}]}"));
        const QString one = frame(code, json("{'money':'1两','items':[{'name':'丁','cmd':'d'}]}"));
        const QString two = frame(code, json("{'money':'2两','items':[{'name':'戊','cmd':'e'},"
                                             "{'name':'己','cmd':'f'}]}"));
        // Three rows, then one, then two: after the turn just the last list counts, and none of
        // the earlier items may shine through.
        QTest::newRow("three lists") << QStringList{three, one, two} << "2两"
                                     << QStringList{"戊", "己"} << QStringList{"e", "f"};
        // 辛 has no "cmd", so reading stops there. 庚, read before it, stays; 壬, after it, is never
        // reached. The money came first in the reading and is already 4两.
        QTest::newRow("fault mid-list last")
            << QStringList{three,
                           frame(code, json("{'money':'4两','items':[{'name':'庚','cmd':'g'},"
                                            "{'name':'辛'},{'name':'壬','cmd':'i'}]}"))}
            << "4两" << QStringList{"庚"} << QStringList{"g"};
        // Without "money" the last message stops before its items, so 庚 does not appear. The rows
        // of the bag before it are gone as well, but its 3两 stays, as nothing replaced it.
        QTest::newRow("fault before the money last")
            << QStringList{three, frame(code, json("{'items':[{'name':'庚','cmd':'g'}]}"))} << "3两"
            << QStringList() << QStringList();
        // A fault leaves nothing behind for the next message: the good list after it is shown in
        // full and alone.
        QTest::newRow("faulty list, then a good one")
            << QStringList{frame(code, json("{'money':'4两','items':[{'name':'庚','cmd':'g'},"
                                            "{'cmd':'h'}]}")),
                           one}
            << "1两" << QStringList{"丁"} << QStringList{"d"};
    }
    void burstShowsTheNewestBagOnce()
    {
        QFETCH(QStringList, bags);
        QFETCH(QString, money);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, commands);
        Panel p;
        QVERIFY(p.start());
        p.f.feed(frame(QStringLiteral("newBag"), json(bag)));
        QVERIFY(p.turn());
        // The spies start after the first bag is on screen, so they count what the burst changes
        // and nothing earlier.
        QSignalSpy moneyChanged(p.panel->money, &ui::Label::textChanged);
        QSignalSpy firstChanged(p.bagItem(0)->text, &ui::Label::textChanged);

        // The messages are fed without a turn between them, as if they had come in one burst. The
        // old money and rows have to stand until the turn.
        for (const QString &message : bags)
            p.f.feed(message);
        QCOMPARE(p.panel->money->text(), QStringLiteral("1两银子"));
        QCOMPARE(p.bagLabels(), (QStringList{QStringLiteral("干粮"), QStringLiteral("长剑")}));
        QVERIFY(p.turn());

        QCOMPARE(p.panel->money->text(), money);
        QCOMPARE(p.bagLabels(), labels);
        // Each label changed once, to the newest text; a row that goes is not relabelled first.
        QCOMPARE(moneyChanged.count(), 1);
        // With no rows left, the first one is removed without being given another text first, so
        // its count is 0. Otherwise it is reused and changes once, whatever the number of
        // messages.
        QCOMPARE(firstChanged.count(), labels.isEmpty() ? 0 : 1);
        for (int i = 0; i < commands.size(); ++i) {
            // A mark for each tap ties a command to its row, so swapped commands cannot pass
            // unnoticed.
            const int from = panels::mark(p.f);
            qobject_cast<ui::Button *>(p.panel->bagList->child(i))->tap();
            QCOMPARE(panels::sentSince(p.f, from), QStringList{commands.at(i)});
        }
    }

    // Clearing the bag drops the rows of a bag still waiting for its turn, not its money.
    void clearDropsTheWaitingRows()
    {
        Panel p;
        QVERIFY(p.start());
        p.f.feed(frame(QStringLiteral("newBag"), json(bag)));
        QVERIFY(p.turn());
        // Deliberately no turn after this message: its money and its row are still waiting when
        // the bag is cleared.
        p.f.feed(
            frame(QStringLiteral("newBag"), json("{'money':9,'items':[{'name':'甲','cmd':'a'}]}")));
        p.panel->clearBag();
        // The old rows go within clearBag, without waiting for a turn.
        QCOMPARE(p.panel->bagList->childCount(), 0);
        QVERIFY(p.turn());
        // The turn that was already due must not bring 甲 back, though it still delivers the money,
        // 9.
        QCOMPARE(p.panel->bagList->childCount(), 0);
        QCOMPARE(p.panel->money->text(), QStringLiteral("9"));

        // The next bag fills it again.
        p.f.feed(frame(QStringLiteral("newBag"), json(bag)));
        QVERIFY(p.turn());
        QCOMPARE(p.bagLabels(), (QStringList{QStringLiteral("干粮"), QStringLiteral("长剑")}));
    }

    void equipmentReadsCmdsAndTheSummary()
    {
        Panel p;
        QVERIFY(p.start());
        // Equipment needs no turn: its summary and rows are compared directly after the feed.
        p.f.feed(frame(QStringLiteral("newEqu"), json(equipment)));
        // Like the bag, and unlike newScore, this message does not open the panel.
        QVERIFY(!p.home->characterPanel->shown());
        QCOMPARE(p.panel->equipmentSummary->text(), QStringLiteral("你身上穿戴着："));
        QCOMPARE(p.weaponNames(), (QStringList{QStringLiteral("武器"), QStringLiteral("衣服")}));
        QCOMPARE(p.weapon(0)->info->text(), QStringLiteral("长剑"));
        QCOMPARE(p.weapon(0)->command, QStringLiteral("unwield sword"));

        const int from = panels::mark(p.f);
        qobject_cast<ui::Button *>(p.panel->equipmentList->child(0))->tap();
        QCOMPARE(panels::sentSince(p.f, from), QStringList{QStringLiteral("unwield sword")});

        // Absent record members stay empty; a slot with only a "cmd" has no command.
        p.f.feed(frame(QStringLiteral("newEqu"), json("{'items':[{'cmd':'wear hat'}]}")));
        // The summary of the message before must not linger: without "text" the label becomes
        // empty.
        QCOMPARE(p.panel->equipmentSummary->text(), QString());
        QCOMPARE(p.weaponNames(), QStringList{QString()});
        QCOMPARE(p.weapon(0)->command, QString());
    }

    // Each bad message stops at its first fault; what came before it stays.
    void badPayloadStopsAtTheFirstFault_data()
    {
        // After the message come the expected contents of all three lists, so each row also shows
        // that a fault in one list leaves the other two alone.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("attributes");
        QTest::addColumn<QString>("money");
        QTest::addColumn<QStringList>("bagItems");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QStringList>("weapons");

        // What the three good messages leave on the panel. A row repeats these values wherever its
        // bad message must change nothing.
        const QStringList attrs{QStringLiteral("臂力：20"), QStringLiteral("悟性：30")};
        const QStringList items{QStringLiteral("干粮"), QStringLiteral("长剑")};
        const QString summary = QStringLiteral("你身上穿戴着：");
        const QStringList weapons{QStringLiteral("武器"), QStringLiteral("衣服")};
        const QString score = QStringLiteral("newScore");
        const QString bagCode = QStringLiteral("newBag");
        const QString equ = QStringLiteral("newEqu");

        // The attribute rows are expected to be gone, not kept: the old ones do not outlast a
        // faulty newScore.
        QTest::newRow("score without items") << frame(score, json("{'list':[]}")) << QStringList()
                                             << "1两银子" << items << summary << weapons;
        // B lacks its value, so the rows end with A; C is in order but comes after the fault.
        QTest::newRow("score element without value")
            << frame(score, json("{'items':[{'name':'A','value':1},{'name':'B'},"
                                 "{'name':'C','value':3}]}"))
            << QStringList{"A：1"} << "1两银子" << items << summary << weapons;
        QTest::newRow("score element without name")
            << frame(score, json("{'items':[{'value':1}]}")) << QStringList() << "1两银子" << items
            << summary << weapons;
        // A null explanation is a fault, while a missing one is allowed. B is not shown at all,
        // although its name and value are good.
        QTest::newRow("score explain null")
            << frame(score, json("{'items':[{'name':'A','value':1},"
                                 "{'name':'B','value':2,'explain':null}]}"))
            << QStringList{"A：1"} << "1两银子" << items << summary << weapons;
        // rawFrame hands the object over as the data itself, where this message is expected to
        // carry its payload as a string.
        QTest::newRow("score data not a string")
            << rawFrame(score, json("{'items':[{'name':'A','value':1}]}")) << QStringList()
            << "1两银子" << items << summary << weapons;
        QTest::newRow("score data not JSON")
            << rawFrame(score, QStringLiteral("items")) << QStringList() << "1两银子" << items
            << summary << weapons;
        // The money is read before the items, so without it the old amount stays and X is not
        // listed, yet the old rows are cleared.
        QTest::newRow("bag without money")
            << frame(bagCode, json("{'items':[{'name':'X','cmd':'x'}]}")) << attrs << "1两银子"
            << QStringList() << summary << weapons;
        // The opposite case: the money has been read and shown as 7 by the time the missing list
        // is noticed.
        QTest::newRow("bag without items") << frame(bagCode, json("{'money':7}")) << attrs << "7"
                                           << QStringList() << summary << weapons;
        QTest::newRow("bag element without cmd")
            << frame(bagCode, json("{'money':7,'items':[{'name':'X','cmd':'x'},{'name':'Y'}]}"))
            << attrs << "7" << QStringList{"X"} << summary << weapons;
        QTest::newRow("bag data is an array")
            << frame(bagCode, json("[{'name':'X','cmd':'x'}]")) << attrs << "1两银子"
            << QStringList() << summary << weapons;
        // Equipment is taken as a whole, unlike the other lists: the wrong kind in the second item
        // also discards the first item and the new text. The old summary stays, and the rows are
        // gone.
        QTest::newRow("equipment member of the wrong kind")
            << frame(equ, json("{'text':'新','items':[{'name':'A','cmds':'a'},"
                               "{'name':3,'cmds':'b'}]}"))
            << attrs << "1两银子" << items << summary << QStringList();
        QTest::newRow("equipment text of the wrong kind")
            << frame(equ, json("{'text':1,'items':[]}")) << attrs << "1两银子" << items << summary
            << QStringList();
        // A missing list is no fault for equipment. The new text is shown with no rows, whereas
        // the next row, with "items" of the wrong kind, keeps the old text.
        QTest::newRow("equipment without items") << frame(equ, json("{'text':'新'}")) << attrs
                                                 << "1两银子" << items << "新" << QStringList();
        QTest::newRow("equipment items not a list")
            << frame(equ, json("{'text':'新','items':{}}")) << attrs << "1两银子" << items
            << summary << QStringList();
    }
    void badPayloadStopsAtTheFirstFault()
    {
        QFETCH(QString, message);
        QFETCH(QStringList, attributes);
        QFETCH(QString, money);
        QFETCH(QStringList, bagItems);
        QFETCH(QString, summary);
        QFETCH(QStringList, weapons);
        Panel p;
        QVERIFY(p.start());
        // Fills all three lists first, so that cleared, kept and replaced contents can be told
        // apart afterwards.
        p.f.feed(frame(QStringLiteral("newScore"), json(twoAttributes)));
        p.f.feed(frame(QStringLiteral("newBag"), json(bag)));
        p.f.feed(frame(QStringLiteral("newEqu"), json(equipment)));
        QVERIFY(p.turn());
        // Counted before the bad message, as a fault must not add a notice for the player.
        const int toasts = p.f.client->notifier()->rowCount();

        p.f.feed(message);
        // Needed for the bag rows, whose result shows after a turn; for the other messages it
        // changes nothing in what is expected.
        QVERIFY(p.turn());
        QCOMPARE(p.propertyTexts(), attributes);
        QCOMPARE(p.panel->money->text(), money);
        QCOMPARE(p.bagLabels(), bagItems);
        QCOMPARE(p.panel->equipmentSummary->text(), summary);
        QCOMPARE(p.weaponNames(), weapons);
        QCOMPARE(p.f.client->notifier()->rowCount(), toasts);

        // The next message is handled normally.
        p.f.feed(frame(QStringLiteral("newBag"), json(bag)));
        QVERIFY(p.turn());
        QCOMPARE(p.bagLabels(), (QStringList{QStringLiteral("干粮"), QStringLiteral("长剑")}));
    }
};

// Creates an application object with GUI support before the tests run.
QTEST_MAIN(TestAttributes)
#include "tst_attributes.moc"
