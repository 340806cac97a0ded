// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SendToServer.h"
#include "home/Home.h"
#include "panels/ShopPanel.h"
#include "panels/ShopRow.h"
#include "support/Frames.h"
#include "support/PanelRig.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Toggle.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {

// Takes the payload as ready-made text and puts no condition on it, so the fault tests can pass
// broken JSON such as "{items" through the same path as good payloads.
QString shopFrame(const QString &data)
{
    return frames::game(QStringLiteral("new_shop"), data);
}

// The command and the description are derived from the name, so a test that knows the name knows
// both: goods("草鞋", 3) carries "buy 草鞋". The price is a QJsonValue so that a test can send a
// number, a string, a bool or null.
QJsonObject goods(const QString &name, const QJsonValue &money)
{
    return {{QStringLiteral("name"), name},
            {QStringLiteral("cmd"), QStringLiteral("buy ") + name},
            {QStringLiteral("money"), money},
            {QStringLiteral("info"), name + QStringLiteral("，童叟无欺。")}};
}

// Builds a payload with "items" as its only member. Tests that need "shop" or "money" beside the
// list build the object themselves. items({}) is an empty list, not a missing one.
QString items(const QJsonArray &list)
{
    return frames::compact(QJsonObject{{QStringLiteral("items"), list}});
}

} // namespace

// The shop page against the real dispatcher and a real WebSocket peer.
class TestShop : public QObject
{
    Q_OBJECT

private:
    // Owns the client, the home interface and the panel of one test. Everything the accessors
    // below return belongs to the rig, so no pointer may be kept past cleanup().
    std::unique_ptr<PanelRig<panels::ShopPanel>> m_rig;
    // Borrowed from m_rig and set again by each init(); it is valid only while that rig lives.
    ClientFixture *f = nullptr;

    home::Home *home() const { return m_rig->home; }
    panels::ShopPanel *shop() const { return m_rig->panel; }
    // The list's children are plain nodes, and the labels and the command sit in the ShopRow
    // component of each. The index must be below childCount(), as nothing here checks it.
    panels::ShopRow *row(int i) const
    {
        return shop()->rows->child(i)->component<panels::ShopRow>();
    }
    // Tabs are addressed by their position among the children: 0 events, 1 blacksmith, 2
    // apothecary, 3 general store. The data tables below rely on this order.
    ui::Toggle *tab(int i) const { return qobject_cast<ui::Toggle *>(shop()->tabs->child(i)); }
    // Reads the names back from the labels, so one comparison covers the number of rows, their
    // order and the text shown.
    QStringList names() const
    {
        QStringList list;
        for (int i = 0; i < shop()->rows->childCount(); ++i)
            list.append(row(i)->nameText->text());
        return list;
    }

    // Each call also moves the mark on, so a command is reported once. A test must therefore call
    // it before the step it wants to observe if earlier steps have sent something.
    QStringList sentSinceLast() { return f->sentSinceLastCheck(); }

private slots:
    // Qt Test runs this before each test function and again for each data row, so no row sees
    // tabs, goods or silver left by another. If a check here fails, the test function is skipped.
    void init()
    {
        m_rig = std::make_unique<PanelRig<panels::ShopPanel>>("shopPanel");
        QVERIFY(m_rig->start());
        f = &m_rig->f;
        // What entering the home interface sends is not this panel's.
        QVERIFY(!sentSinceLast().contains(QStringLiteral("<no sync>")));
        // The starting point the tests build on: with the home page up and the shop hidden, any
        // later change of page comes from the test's own steps.
        QVERIFY(home()->homePage->shown());
        QVERIFY(!home()->shopPanel->shown());
    }
    void cleanup() { m_rig.reset(); }

    void newShopOpensThePageWithItsGoods()
    {
        // Attached before the message arrives, so that it checks the model's signals and indexes
        // while the rows are being inserted, not just the final state.
        QAbstractItemModelTester tester(shop()->rows->childModel());
        // The two goods differ on purpose: one price is a string and the other a number, and the
        // second name contains markup that has to reach both the label and the command unchanged.
        f->feed(shopFrame(items({goods(QStringLiteral("金创药"), QStringLiteral("50")),
                                 goods(QStringLiteral("<i>铁剑</i>"), 120)})));

        QVERIFY(home()->shopPanel->shown());
        QVERIFY(!home()->homePage->shown());
        QCOMPARE(names(), (QStringList{QStringLiteral("金创药"), QStringLiteral("<i>铁剑</i>")}));
        QCOMPARE(row(0)->moneyText->text(), QStringLiteral("50"));
        QCOMPARE(row(0)->infoText->text(), QStringLiteral("金创药，童叟无欺。"));
        QCOMPARE(row(1)->moneyText->text(), QStringLiteral("120"));
        // Opening the page neither selects a tab nor asks for one.
        for (int i = 0; i < 4; ++i)
            QVERIFY(!tab(i)->isOn());
        QCOMPARE(sentSinceLast(), QStringList());

        // The row's own node is the button, so tapping it sends the "cmd" of the goods, here the
        // second one.
        qobject_cast<ui::Button *>(shop()->rows->child(1))->tap();
        QCOMPARE(sentSinceLast(), QStringList{QStringLiteral("buy <i>铁剑</i>")});
    }

    void priceIsShownAsItsText_data()
    {
        // The column holds a QJsonValue rather than text because the kind matters: 120 and "120"
        // are different inputs that must give the same label.
        QTest::addColumn<QJsonValue>("money");
        QTest::addColumn<QString>("shown");
        QTest::newRow("number") << QJsonValue(120) << QStringLiteral("120");
        QTest::newRow("string") << QJsonValue(QStringLiteral("120")) << QStringLiteral("120");
        QTest::newRow("fraction") << QJsonValue(2.5) << QStringLiteral("2.5");
        // As people write them, not as the nearest doubles print with 17 digits.
        QTest::newRow("tenth") << QJsonValue(0.1) << QStringLiteral("0.1");
        // 0.3 has no exact double; with 17 significant digits it prints as 0.29999999999999999, so
        // this row fails if the price is formatted at full precision.
        QTest::newRow("three tenths") << QJsonValue(0.3) << QStringLiteral("0.3");
        // Large enough that common number formatting switches to exponent form; the label has to
        // show the digits in full.
        QTest::newRow("large whole")
            << QJsonValue(qint64(100000000000000000)) << QStringLiteral("100000000000000000");
        QTest::newRow("words") << QJsonValue(QStringLiteral("一两银子"))
                               << QStringLiteral("一两银子");
    }
    void priceIsShownAsItsText()
    {
        QFETCH(QJsonValue, money);
        QFETCH(QString, shown);
        f->feed(shopFrame(items({goods(QStringLiteral("草鞋"), money)})));
        QCOMPARE(row(0)->moneyText->text(), shown);
    }

    void emptyShopOpensAnEmptyPage()
    {
        // Puts a row in place first. Without it the final count of 0 would hold even if an empty
        // list left the old rows alone.
        f->feed(shopFrame(items({goods(QStringLiteral("草鞋"), 3)})));
        // Hides the shop by hand, so that the page checks below can only pass if the empty message
        // opens it again.
        home()->shopPanel->hide();
        home()->homePage->show();
        f->feed(shopFrame(items({})));
        QVERIFY(home()->shopPanel->shown());
        QVERIFY(!home()->homePage->shown());
        QCOMPARE(shop()->rows->childCount(), 0);
    }

    void nextShopReplacesEveryRow()
    {
        f->feed(
            shopFrame(items({goods(QStringLiteral("草鞋"), 3), goods(QStringLiteral("布衣"), 8)})));
        // The tester and the spy are created after the first shop is in place, so they see the
        // replacement alone.
        QAbstractItemModelTester tester(shop()->rows->childModel());
        QSignalSpy removed(shop()->rows->childModel(), &QAbstractItemModel::rowsRemoved);
        f->feed(shopFrame(items({goods(QStringLiteral("火折"), 1)})));
        QCOMPARE(names(), QStringList{QStringLiteral("火折")});
        // One signal for each of the two old rows: they are removed one at a time. Removing them
        // as a single range would give a count of 1 and fail here.
        QCOMPARE(removed.size(), 2);
        QCOMPARE(row(0)->command, QStringLiteral("buy 火折"));
    }

    void tabSendsItsShopCommandOnce_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("command");
        QTest::newRow("events") << 0 << QStringLiteral("new_shop type huodong");
        QTest::newRow("blacksmith") << 1 << QStringLiteral("new_shop type tiejianpu");
        QTest::newRow("apothecary") << 2 << QStringLiteral("new_shop type yaopu");
        QTest::newRow("general store") << 3 << QStringLiteral("new_shop type zhahuopu");
    }
    void tabSendsItsShopCommandOnce()
    {
        QFETCH(int, index);
        QFETCH(QString, command);
        f->feed(shopFrame(items({})));
        QCOMPARE(shop()->toggles.size(), 4);

        tab(index)->tap();
        // The tab is already on, so the second tap changes nothing and the list below still holds
        // a single command.
        tab(index)->tap();
        QCOMPARE(sentSinceLast(), QStringList{command});
        // Switching to another tab sends only the new one's command.
        const int other = (index + 1) % 4;
        // The neighbour wraps around: for index 3 it is (3 + 1) % 4 = 0, so the last tab is
        // followed by "new_shop type huodong".
        tab(other)->tap();
        QVERIFY(!tab(index)->isOn());
        QCOMPARE(
            sentSinceLast(),
            QStringList{QStringLiteral("new_shop type %1")
                            .arg(QStringList{QStringLiteral("huodong"), QStringLiteral("tiejianpu"),
                                             QStringLiteral("yaopu"), QStringLiteral("zhahuopu")}
                                     .at(other))});
        // A shop message keeps the selected tab.
        f->feed(shopFrame(items({goods(QStringLiteral("草鞋"), 3)})));
        QVERIFY(tab(other)->isOn());
    }

    // Only the tab whose command brought the goods stays lit: goods that no tab asked for light
    // none, so every tab sends again when tapped.
    void goodsNoTabAskedForLightNoTab()
    {
        f->feed(shopFrame(items({})));
        tab(2)->tap();
        QCOMPARE(sentSinceLast(), QStringList{"new_shop type yaopu"});
        // These goods answer the tap above, so the tab stays on. This is the contrast to the
        // message after close(), which no tap asked for.
        f->feed(shopFrame(items({goods(QStringLiteral("金创药"), 50)})));
        QVERIFY(tab(2)->isOn());

        shop()->close();
        f->feed(shopFrame(items({goods(QStringLiteral("铁剑"), 120)})));
        for (int i = 0; i < 4; ++i)
            QVERIFY2(!tab(i)->isOn(), qPrintable(QString::number(i)));
        QCOMPARE(sentSinceLast(), QStringList());
        // The same tab as before. Had it stayed lit, this tap would change nothing and no command
        // would go out.
        tab(2)->tap();
        QCOMPARE(sentSinceLast(), QStringList{"new_shop type yaopu"});
    }

    void answerNamingItsShopLightsThatTab_data()
    {
        QTest::addColumn<QString>("named");
        QTest::addColumn<int>("lit");
        QTest::newRow("events") << "huodong" << 0;
        QTest::newRow("blacksmith") << "tiejianpu" << 1;
        QTest::newRow("apothecary") << "yaopu" << 2;
        QTest::newRow("general store") << "zhahuopu" << 3;
        // No index equals -1, so for this row the loop in the test demands that every tab is off.
        QTest::newRow("a shop of no tab") << "qianzhuang" << -1;
    }
    void answerNamingItsShopLightsThatTab()
    {
        QFETCH(QString, named);
        QFETCH(int, lit);
        // Another tab was lit before; a shopkeeper's answer names its own shop.
        f->feed(shopFrame(items({})));
        // Lights the blacksmith's tab, so that in the other rows the named shop has to take the
        // light away from it, and for "qianzhuang" has to leave it dark.
        tab(1)->tap();
        f->feed(shopFrame(items({})));
        // The result is dropped on purpose: this discards the command of the tap above, so the
        // later check sees only what the answer itself causes.
        sentSinceLast();
        shop()->close();
        f->feed(shopFrame(frames::compact(
            QJsonObject{{QStringLiteral("items"), QJsonArray{goods(QStringLiteral("火折"), 5)}},
                        {QStringLiteral("shop"), named}})));
        for (int i = 0; i < 4; ++i)
            QVERIFY2(tab(i)->isOn() == (i == lit), qPrintable(QString::number(i)));
        // Lighting the tab is not a tap: nothing is asked again.
        QCOMPARE(sentSinceLast(), QStringList());
        if (lit >= 0) {
            const int other = (lit + 1) % 4;
            // Lighting a tab by message must leave the others usable: a tap on the neighbour still
            // sends exactly one command.
            tab(other)->tap();
            QCOMPARE(sentSinceLast().size(), 1);
        }
    }

    void silverFollowsTheNewestBagScoreOrAnswer()
    {
        // The label stays hidden until some message has told the amount; a shop answer without
        // "money" does not bring it up.
        QVERIFY(!shop()->silver->shown());
        f->feed(shopFrame(items({})));
        QVERIFY(!shop()->silver->shown());

        f->feed(
            frames::game(QStringLiteral("newBag"),
                         frames::compact(QJsonObject{{QStringLiteral("money"), "120"},
                                                     {QStringLiteral("items"), QJsonArray{}}})));
        QVERIFY(shop()->silver->shown());
        QCOMPARE(shop()->silver->text(), QStringLiteral("银两：120"));

        // The score is a list of name and value pairs. The first pair has "银两" as its value, not
        // its name, so the amount is found only by matching on "name"; 95 is also a number where
        // the bag sent text.
        f->feed(frames::game(
            QStringLiteral("newScore"),
            frames::compact(QJsonObject{
                {QStringLiteral("items"),
                 QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("姓名")},
                                        {QStringLiteral("value"), QStringLiteral("银两")}},
                            QJsonObject{{QStringLiteral("name"), QStringLiteral("银两")},
                                        {QStringLiteral("value"), 95}}}}})));
        QCOMPARE(shop()->silver->text(), QStringLiteral("银两：95"));

        f->feed(shopFrame(frames::compact(QJsonObject{{QStringLiteral("items"), QJsonArray{}},
                                                      {QStringLiteral("money"), "80"}})));
        QCOMPARE(shop()->silver->text(), QStringLiteral("银两：80"));
        // An answer without it keeps what the client knows.
        f->feed(shopFrame(items({})));
        QCOMPARE(shop()->silver->text(), QStringLiteral("银两：80"));
        QVERIFY(shop()->silver->shown());
    }

    void tabIndexOutsideTheShopsSendsNothing()
    {
        // Calls the handler directly, since no tap can produce 4 or -1; valid indexes run from 0
        // to 3. The third call has a valid index but reports a tab going off, which must be silent
        // too.
        shop()->onTabToggled(true, 4);
        shop()->onTabToggled(true, -1);
        shop()->onTabToggled(false, 1);
        QCOMPARE(sentSinceLast(), QStringList());
    }

    void closeReturnsToWhereTheShopWasOpened_data()
    {
        QTest::addColumn<bool>("inRoom");
        QTest::newRow("from the home page") << false;
        QTest::newRow("with the room view shown") << true;
    }
    void closeReturnsToWhereTheShopWasOpened()
    {
        QFETCH(bool, inRoom);
        // Exactly one of the two pages is shown before the shop opens, so it is clear which one
        // close() has to bring back.
        home()->roomView->setShown(inRoom);
        home()->homePage->setShown(!inRoom);
        f->feed(shopFrame(items({goods(QStringLiteral("草鞋"), 3)})));
        QVERIFY(home()->shopPanel->shown());

        shop()->close();
        QVERIFY(!home()->shopPanel->shown());
        // Opened from the room view, the shop returns there and leaves the home page hidden.
        QCOMPARE(home()->homePage->shown(), !inRoom);
        QCOMPARE(home()->roomView->shown(), inRoom);
        QCOMPARE(home()->front(), (inRoom ? home()->roomView : home()->homePage));
        // Closing keeps the rows for the next opening to replace.
        QCOMPARE(shop()->rows->childCount(), 1);
    }

    void badPayloadStopsAtTheFirstFault_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QStringList>("rows");

        const QJsonObject first = goods(QStringLiteral("草鞋"), 3);
        const auto secondWith = [&](const QString &member, const QJsonValue &value) {
            QJsonObject second = goods(QStringLiteral("布衣"), 8);
            if (value.isUndefined())
                second.remove(member);
            else
                second[member] = value;
            // Sound goods follow the damaged ones. If handling skipped the bad element and went
            // on, "火折" would appear as a second row; the expected list ends before the fault.
            return items({first, second, goods(QStringLiteral("火折"), 1)});
        };
        const QStringList one{QStringLiteral("草鞋")};
        QTest::newRow("not JSON") << QStringLiteral("{items") << QStringList();
        QTest::newRow("no items") << QStringLiteral("{\"goods\":[]}") << QStringList();
        QTest::newRow("items not a list") << QStringLiteral("{\"items\":{}}") << QStringList();
        QTest::newRow("top level a list") << QStringLiteral("[]") << QStringList();
        QTest::newRow("element not an object") << items({first, QStringLiteral("布衣")}) << one;
        for (const QString &member : {QStringLiteral("name"), QStringLiteral("cmd"),
                                      QStringLiteral("money"), QStringLiteral("info")})
            QTest::addRow("no %s", qPrintable(member)) << secondWith(member, QJsonValue()) << one;
        QTest::newRow("money true") << secondWith(QStringLiteral("money"), true) << one;
        QTest::newRow("money null")
            << secondWith(QStringLiteral("money"), QJsonValue(QJsonValue::Null)) << one;
        QTest::newRow("name a number") << secondWith(QStringLiteral("name"), 7) << one;
    }
    void badPayloadStopsAtTheFirstFault()
    {
        QFETCH(QString, data);
        QFETCH(QStringList, rows);
        // Leaves an old row behind, so the payloads expected to give no rows also prove that the
        // previous goods are cleared before the fault stops the handling.
        f->feed(shopFrame(items({goods(QStringLiteral("旧货"), 1)})));
        home()->shopPanel->hide();
        home()->homePage->show();

        f->feed(shopFrame(data));
        QCOMPARE(names(), rows);
        QVERIFY(home()->shopPanel->shown());
        QVERIFY(!home()->homePage->shown());

        // The next message is handled normally.
        f->feed(shopFrame(items({goods(QStringLiteral("火折"), 1)})));
        QCOMPARE(names(), QStringList{QStringLiteral("火折")});
    }

    void dataMustBeText()
    {
        f->feed(shopFrame(items({goods(QStringLiteral("旧货"), 1)})));
        // Puts the JSON object itself in "data" instead of its text. The row from the message
        // before has to be gone afterwards.
        f->feed(frames::raw(QStringLiteral("new_shop"),
                            QJsonObject{{QStringLiteral("items"), QJsonArray{}}}));
        QCOMPARE(names(), QStringList());
    }
};

// The Q_OBJECT class is defined in this .cpp, so the moc output has to be included after it, or
// the test slots and the meta-object would not be linked in.
QTEST_MAIN(TestShop)
#include "tst_shop.moc"
