// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/NavButton.h"
#include "core/MalformedMessage.h"
#include "core/Preferences.h"
#include "core/ServerMessage.h"
#include "fight/BattlePage.h"
#include "fight/FighterRow.h"
#include "fight/Fighters.h"
#include "home/Home.h"
#include "support/ClientFixture.h"
#include "support/Frames.h"
#include "ui/Button.h"
#include "ui/Container.h"
#include "ui/Label.h"
#include "ui/ScrollBar.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using frames::compact;

using fighters::fighter;
using fighters::skill;

namespace {

// Feeds server frames to a client and checks what the battle page makes of them: fighter rows and
// bars, skill buttons, the log and its scrolling, and the end of a fight. init opens a page with
// fight_start, so each test begins in a running fight on an empty page. fight() asks Home for the
// current page at each call, because Home's pointer changes when a fight starts or ends. Small
// helpers build the frames, while rows, labels and lines turn the page's containers into string
// lists, so that one comparison covers both content and order.
QString fightObject(const QJsonArray &fighters)
{
    return frames::game(QStringLiteral("fight_object"), fighters);
}

QString fightSkill(const QJsonArray &skills)
{
    return frames::game(QStringLiteral("fight_skill"), skills);
}

// Neither frame is given any data. After fightEnd, fight() returns null until the next fightStart.
const QString fightStart = frames::game(QStringLiteral("fight_start"));
const QString fightEnd = frames::game(QStringLiteral("fight_end"));

// Passes a null node through as null. rows() dereferences the result at once, so each child of a
// fighter group has to carry a FighterRow.
fight::FighterRow *item(ui::Node *row)
{
    return row ? row->component<fight::FighterRow>() : nullptr;
}

// "name blood internal-force spirit" of every row, in order.
QStringList rows(const ui::Container *group)
{
    QStringList out;
    for (ui::Node *row : group->sceneChildren()) {
        const fight::FighterRow *f = item(row);
        // 85 of 120 blood with the default force and spirit of fighter() reads 山贼 85/120 30/60
        // 40/80.
        out.append(QStringList{f->characterName->text(), f->hpText->text(),
                               f->internalForceText->text(), f->spiritText->text()}
                       .join(u' '));
    }
    return out;
}

// Captions in child order. The cast is not checked, so each child has to be a ui::Button.
QStringList labels(const ui::Container *buttons)
{
    QStringList out;
    for (ui::Node *button : buttons->sceneChildren())
        out.append(qobject_cast<ui::Button *>(button)->label()->text());
    return out;
}

// Log lines from the oldest to the newest; each child has to be a ui::Label.
QStringList lines(const ui::Container *log)
{
    QStringList out;
    for (ui::Node *line : log->sceneChildren())
        out.append(qobject_cast<ui::Label *>(line)->text());
    return out;
}

} // namespace

// Qt Test runs the private slots, with init before and cleanup after each one, and once per table
// row where a slot of the same name ending in _data fills a table. The helpers in the plain
// private section are not run as tests.
class TestBattlePage : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ClientFixture> f;

    // The battle page of the running fight, or null.
    fight::BattlePage *fight() const
    {
        // Home lets go of this pointer at fight_end although the page stays open for a while. A
        // test that looks at an ended page has to fetch its pointer before that.
        ui::Node *page = f->client->home()->battlePage;
        return page ? page->component<fight::BattlePage>() : nullptr;
    }
    // With 1 the page receives fighters, skills and text; with 0 it receives only text.
    void setPlane(int plane) { f->preferences->setInt(QStringLiteral("fight_plane"), plane); }

    // Three rows: two enemies and the player.
    void startWithThreeFighters()
    {
        // Later updates refer to these rows by the ids a, b and me. Force and spirit come from the
        // defaults of fighter(), hence the 30/60 and 40/80 in the expected rows.
        f->feed(fightObject({fighter(1, QStringLiteral("a"), QStringLiteral("山贼"), 80, 120),
                             fighter(1, QStringLiteral("b"), QStringLiteral("山贼头目"), 150, 150),
                             fighter(0, QStringLiteral("me"), QStringLiteral("你"), 90, 100)}));
    }

private slots:
    void init()
    {
        f = std::make_unique<ClientFixture>(1);
        QVERIFY(f->start());
        f->enterHome();
        // Set before fight_start so that the page opens under this setting, whatever the
        // preference held before.
        setPlane(1);
        f->feed(fightStart);
        // When init fails, Qt Test skips the test function, so the tests may use fight() without
        // checking it for null.
        QVERIFY(fight());
    }

    // Also runs after a failed test, so the next init never meets an old client.
    void cleanup() { f.reset(); }

    void firstMessageFillsBothSidesInEntryOrder()
    {
        // The two sides come interleaved, and each group keeps the order of its own entries. A
        // fighter with 0 blood still gets a row.
        f->feed(fightObject({fighter(1, QStringLiteral("a"), QStringLiteral("山贼"), 85, 120),
                             fighter(0, QStringLiteral("me"), QStringLiteral("你"), 90, 100),
                             fighter(1, QStringLiteral("b"), QStringLiteral("山贼头目"), 0, 150),
                             fighter(2, QStringLiteral("ally"), QStringLiteral("镖师"), 70, 70)}));
        fight::BattlePage *page = fight();
        QCOMPARE(rows(page->enemyRows),
                 (QStringList{QStringLiteral("山贼 85/120 30/60 40/80"),
                              QStringLiteral("山贼头目 0/150 30/60 40/80")}));
        // Every status other than 1 is the player's side.
        QCOMPARE(rows(page->allyRows), (QStringList{QStringLiteral("你 90/100 30/60 40/80"),
                                                    QStringLiteral("镖师 70/70 30/60 40/80")}));
        // One map serves both sides: 2 enemies and 2 allies make 4 entries. Each value belongs to
        // the very row on display, not to a copy.
        QCOMPARE(page->fightersById.size(), 4);
        QCOMPARE(page->fightersById.value(QStringLiteral("b"))->node(), page->enemyRows->child(1));
        QCOMPARE(item(page->allyRows->child(0))->id, QStringLiteral("me"));
        const fight::FighterRow *me = item(page->allyRows->child(0));
        // A full bar is 200 wide, so 90/100 gives 180, while 30/60 and 40/80 give 100.
        QCOMPARE(me->hp->width(), 180.0f);
        QCOMPARE(me->internalForce->width(), 100.0f);
        QCOMPARE(me->spirit->width(), 100.0f);
    }

    // Each table row holds a second message and the text expected once it is applied on top of
    // startWithThreeFighters.
    void laterMessagesUpdateRowsById_data()
    {
        QTest::addColumn<QJsonArray>("update");
        QTest::addColumn<QStringList>("enemies");
        QTest::addColumn<QStringList>("own");
        // The name is taken only when a row is made. Id a arrives as 改名 but stays 山贼, while its
        // blood drops to 10 and its force to 5.
        QTest::newRow("same fighters, new name not shown")
            << QJsonArray{fighter(1, QStringLiteral("a"), QStringLiteral("改名"), 10, 120, 5, 60),
                          fighter(1, QStringLiteral("b"), QStringLiteral("山贼头目"), 140, 150),
                          fighter(0, QStringLiteral("me"), QStringLiteral("你"), 88, 100, 20)}
            << QStringList{QStringLiteral("山贼 10/120 5/60 40/80"),
                           QStringLiteral("山贼头目 140/150 30/60 40/80")}
            << QStringList{QStringLiteral("你 88/100 20/60 40/80")};
        // A message need not list everyone: b is absent and keeps 150/150, since absence does not
        // remove a row.
        QTest::newRow("two of three, third left as it was")
            << QJsonArray{fighter(0, QStringLiteral("me"), QStringLiteral("你"), 50, 100),
                          fighter(1, QStringLiteral("a"), QStringLiteral("山贼"), 0, 120, 0, 60, 1)}
            << QStringList{QStringLiteral("山贼 0/120 0/60 1/80"),
                           QStringLiteral("山贼头目 150/150 30/60 40/80")}
            << QStringList{QStringLiteral("你 50/100 30/60 40/80")};
        // Known ids keep their places and a new one goes to the end of its side, so d comes third
        // although the message lists it first.
        QTest::newRow("newcomer first of four")
            << QJsonArray{fighter(1, QStringLiteral("d"), QStringLiteral("恶狗"), 30, 30),
                          fighter(1, QStringLiteral("a"), QStringLiteral("山贼"), 70, 120),
                          fighter(1, QStringLiteral("b"), QStringLiteral("山贼头目"), 120, 150),
                          fighter(0, QStringLiteral("me"), QStringLiteral("你"), 80, 100)}
            << QStringList{QStringLiteral("山贼 70/120 30/60 40/80"),
                           QStringLiteral("山贼头目 120/150 30/60 40/80"),
                           QStringLiteral("恶狗 30/30 30/60 40/80")}
            << QStringList{QStringLiteral("你 80/100 30/60 40/80")};
    }
    void laterMessagesUpdateRowsById()
    {
        QFETCH(QJsonArray, update);
        QFETCH(QStringList, enemies);
        QFETCH(QStringList, own);
        startWithThreeFighters();
        f->feed(fightObject(update));
        QCOMPARE(rows(fight()->enemyRows), enemies);
        QCOMPARE(rows(fight()->allyRows), own);
    }

    void updatedBarsFollowTheirValues()
    {
        // All three bars are resized on the scale of 200: 30/120 gives 50, 45/60 gives 150 and
        // 20/80 gives 50. Force grows from 100 while the other two shrink, so both directions are
        // covered.
        startWithThreeFighters();
        f->feed(fightObject(
            {fighter(1, QStringLiteral("a"), QStringLiteral("山贼"), 30, 120, 45, 60, 20, 80)}));
        const fight::FighterRow *a = item(fight()->enemyRows->child(0));
        QCOMPARE(a->hp->width(), 50.0f);
        QCOMPARE(a->internalForce->width(), 150.0f);
        QCOMPARE(a->spirit->width(), 50.0f);
    }

    // A patch names only the members that differ from the base entry, which has 100/200 blood,
    // 30/60 force and 40/80 spirit.
    void valuesAndBars_data()
    {
        QTest::addColumn<QJsonObject>("patch");
        QTest::addColumn<QString>("row");
        QTest::addColumn<float>("hpWidth");
        QTest::addColumn<float>("spiritWidth");
        const auto o = [](std::initializer_list<QPair<QString, QJsonValue>> members) {
            QJsonObject object;
            for (const auto &[name, value] : members)
                object.insert(name, value);
            return object;
        };
        QTest::newRow("half blood")
            << o({{QStringLiteral("infoHp"), 60}, {QStringLiteral("maxHp"), 120}})
            << QStringLiteral("某人 60/120 30/60 40/80") << 100.0f << 100.0f;
        // Integers written as text are accepted, and a status of "1" still means an enemy. The
        // width follows the sign: -60/120 of 200 is -100, with no lower limit at 0.
        QTest::newRow("digits as text, with a sign")
            << o({{QStringLiteral("infoHp"), QStringLiteral("-60")},
                  {QStringLiteral("maxHp"), QStringLiteral("120")},
                  {QStringLiteral("status"), QStringLiteral("1")}})
            << QStringLiteral("某人 -60/120 30/60 40/80") << -100.0f << 100.0f;
        // A maximum of 0 would be a division by zero, so the bar gets width 0 while the text still
        // shows 100/0.
        QTest::newRow("maximum blood 0")
            << o({{QStringLiteral("maxHp"), 0}}) << QStringLiteral("某人 100/0 30/60 40/80") << 0.0f
            << 100.0f;
        // There is no upper limit either: 180/120 of 200 is 300, wider than a full bar.
        QTest::newRow("above the maximum")
            << o({{QStringLiteral("infoHp"), 180}, {QStringLiteral("maxHp"), 120}})
            << QStringLiteral("某人 180/120 30/60 40/80") << 300.0f << 100.0f;
        // For infoSpirit a JSON null counts as 0, in the text as well as in the bar.
        QTest::newRow("spirit null") << o({{QStringLiteral("infoSpirit"), QJsonValue::Null}})
                                     << QStringLiteral("某人 100/200 30/60 0/80") << 100.0f << 0.0f;
        // Both forms of null turn these two maximums into 0. The spirit bar is then 0 wide
        // although the value is still 40. Blood is stricter: the text null in infoHp is a fault,
        // as the next table shows.
        QTest::newRow("text null counts as 0")
            << o({{QStringLiteral("maxSpirit"), QStringLiteral("null")},
                  {QStringLiteral("maxInternalForce"), QJsonValue::Null}})
            << QStringLiteral("某人 100/200 30/0 40/0") << 100.0f << 0.0f;
        // A null name, as text or as JSON, is replaced by 无名称. A name that is missing altogether
        // is a fault instead.
        QTest::newRow("name text null")
            << o({{QStringLiteral("characterName"), QStringLiteral("null")}})
            << QStringLiteral("无名称 100/200 30/60 40/80") << 100.0f << 100.0f;
        QTest::newRow("name null")
            << o({{QStringLiteral("characterName"), QJsonValue::Null}})
            << QStringLiteral("无名称 100/200 30/60 40/80") << 100.0f << 100.0f;
    }
    void valuesAndBars()
    {
        QFETCH(QJsonObject, patch);
        QFETCH(QString, row);
        QFETCH(float, hpWidth);
        QFETCH(float, spiritWidth);
        QJsonObject entry = fighter(1, QStringLiteral("x"), QStringLiteral("某人"), 100, 200);
        // insert replaces a member of the same name, so the rest of the base entry stays as it is.
        for (auto it = patch.constBegin(); it != patch.constEnd(); ++it)
            entry.insert(it.key(), it.value());
        f->feed(fightObject({entry}));
        QCOMPARE(rows(fight()->enemyRows), QStringList{row});
        const fight::FighterRow *x = item(fight()->enemyRows->child(0));
        QCOMPARE(x->hp->width(), hpWidth);
        QCOMPARE(x->spirit->width(), spiritWidth);
    }

    void faultyMessageStopsAtTheFirstFault_data()
    {
        // The value goes into the message as it stands. Where the array can be read, the fault
        // sits in the second of three entries: 甲 before it is applied and 丙 after it is never
        // reached.
        QTest::addColumn<QJsonValue>("data");
        QTest::addColumn<QStringList>("enemies");
        const QJsonObject first = fighter(1, QStringLiteral("1"), QStringLiteral("甲"), 10, 10);
        const QJsonObject third = fighter(1, QStringLiteral("3"), QStringLiteral("丙"), 10, 10);
        const QJsonObject good = fighter(1, QStringLiteral("2"), QStringLiteral("乙"), 10, 10);
        // Undefined stands for a member that is missing, which is not the same as Null, a member
        // that is present without a value.
        const auto second = [&](const QString &name, const QJsonValue &value) {
            QJsonObject bad = good;
            if (value.isUndefined())
                bad.remove(name);
            else
                bad.insert(name, value);
            return QJsonValue(compact(QJsonArray{first, bad, third}));
        };
        const QStringList onlyFirst{QStringLiteral("甲 10/10 30/60 40/80")};
        // Text that does not parse, or that holds something other than an array, fails before the
        // first entry, so no row appears.
        QTest::newRow("not JSON") << QJsonValue(QStringLiteral("[{\"status\":1")) << QStringList();
        QTest::newRow("an object, not an array") << QJsonValue(compact(first)) << QStringList();
        // The data has to be a string that contains the JSON. A real array in its place is
        // refused, although both of its entries are good.
        QTest::newRow("array placed in data itself")
            << QJsonValue(QJsonArray{first, third}) << QStringList();
        QTest::newRow("entry not an object")
            << QJsonValue(compact(QJsonArray{first, 7, third})) << onlyFirst;
        // One missing member is enough to keep 乙 off the page; no half-filled row is left behind.
        QTest::newRow("maxSpirit missing")
            << second(QStringLiteral("maxSpirit"), QJsonValue::Undefined) << onlyFirst;
        QTest::newRow("characterName missing")
            << second(QStringLiteral("characterName"), QJsonValue::Undefined) << onlyFirst;
        // The leading digits are not used on their own: 12a is a fault, not 12.
        QTest::newRow("infoHp not an integer")
            << second(QStringLiteral("infoHp"), QStringLiteral("12a")) << onlyFirst;
        QTest::newRow("maxHp a fraction") << second(QStringLiteral("maxHp"), 2.5) << onlyFirst;
        // 2147483648 is one more than the largest signed 32-bit integer. It is refused, not
        // wrapped to a negative number.
        QTest::newRow("maxHp beyond 32 bits")
            << second(QStringLiteral("maxHp"), 2147483648.0) << onlyFirst;
        // Without a status there is no telling which side the fighter belongs to, so null is a
        // fault here and does not count as 0.
        QTest::newRow("status null")
            << second(QStringLiteral("status"), QJsonValue::Null) << onlyFirst;
        QTest::newRow("infoHp text null")
            << second(QStringLiteral("infoHp"), QStringLiteral("null")) << onlyFirst;
        // Rows are found by id, so an entry without a usable one cannot be placed.
        QTest::newRow("id null") << second(QStringLiteral("id"), QJsonValue::Null) << onlyFirst;
        QTest::newRow("maxInternalForce not an integer")
            << second(QStringLiteral("maxInternalForce"), QStringLiteral("很多")) << onlyFirst;
    }
    void faultyMessageStopsAtTheFirstFault()
    {
        QFETCH(QJsonValue, data);
        QFETCH(QStringList, enemies);
        // The fault does not reach the test as an exception; the checks below simply see how far
        // the page got.
        f->feed(frames::raw(QStringLiteral("fight_object"), data));
        QCOMPARE(rows(fight()->enemyRows), enemies);
        // The map must agree with the rows: the entry that failed leaves no id behind.
        QCOMPARE(fight()->fightersById.size(), enemies.size());
        // The next message is handled normally.
        f->feed(fightObject({fighter(1, QStringLiteral("1"), QStringLiteral("甲"), 5, 10)}));
        // This message creates 甲 where nothing had been applied and updates it elsewhere. Either
        // way it is the first row.
        QCOMPARE(rows(fight()->enemyRows).first(), QStringLiteral("甲 5/10 30/60 40/80"));
    }

    void fighterNeverShowsTwiceAndNoneIsDropped()
    {
        // Listed twice in the first message: one row, with the later values.
        f->feed(fightObject({fighter(1, QStringLiteral("a"), QStringLiteral("山贼"), 80, 120),
                             fighter(1, QStringLiteral("a"), QStringLiteral("山贼"), 70, 120),
                             fighter(0, QStringLiteral("me"), QStringLiteral("你"), 90, 100)}));
        // The lookup by id works within one message too: the second entry for a finds the row that
        // the first one made.
        QCOMPARE(rows(fight()->enemyRows), QStringList{QStringLiteral("山贼 70/120 30/60 40/80")});
        // A newcomer that is not listed first still gets its row.
        f->feed(fightObject({fighter(0, QStringLiteral("me"), QStringLiteral("你"), 85, 100),
                             fighter(1, QStringLiteral("d"), QStringLiteral("恶狗"), 30, 30)}));
        // The message above leaves out a, whose row keeps 70/120.
        QCOMPARE(rows(fight()->enemyRows), (QStringList{QStringLiteral("山贼 70/120 30/60 40/80"),
                                                        QStringLiteral("恶狗 30/30 30/60 40/80")}));
        QCOMPARE(rows(fight()->allyRows), QStringList{QStringLiteral("你 85/100 30/60 40/80")});
    }

    void skillButtonsFollowTheLatestMessage_data()
    {
        // faulty says whether showSkills must throw, and buttons lists what is on the page
        // afterwards, thrown or not.
        QTest::addColumn<QJsonValue>("data");
        QTest::addColumn<bool>("faulty");
        QTest::addColumn<QStringList>("buttons");
        const QJsonObject luohan = skill(QStringLiteral("罗汉拳"), QStringLiteral("perform a"));
        const QJsonObject flee = skill(QStringLiteral("逃跑"), QStringLiteral("flee"));
        QTest::newRow("empty") << QJsonValue(compact(QJsonArray{})) << false << QStringList();
        // A missing name only skips the entry and the buttons after it are still made, whereas a
        // missing command, in the next table row, ends the list.
        QTest::newRow("one without a name is skipped")
            << QJsonValue(compact(QJsonArray{
                   luohan, QJsonObject{{QStringLiteral("cmd"), QStringLiteral("x")}}, flee}))
            << false << QStringList{QStringLiteral("罗汉拳"), QStringLiteral("逃跑")};
        // The old buttons are gone before the fault.
        QTest::newRow("name without a command stops")
            << QJsonValue(compact(QJsonArray{
                   luohan, QJsonObject{{QStringLiteral("name"), QStringLiteral("坏")}}, flee}))
            << true << QStringList{QStringLiteral("罗汉拳")};
        // Valid JSON of the wrong type is a fault as well, and by then the old buttons have been
        // removed.
        QTest::newRow("not an array") << QJsonValue(QStringLiteral("{}")) << true << QStringList();
        QTest::newRow("array placed in data itself")
            << QJsonValue(QJsonArray{luohan}) << true << QStringList();
    }
    void skillButtonsFollowTheLatestMessage()
    {
        QFETCH(QJsonValue, data);
        QFETCH(bool, faulty);
        QFETCH(QStringList, buttons);
        // A button from an earlier message has to be there first, otherwise the table could not
        // show that old buttons are removed.
        f->feed(fightSkill({skill(QStringLiteral("旧招"), QStringLiteral("old"))}));
        QCOMPARE(labels(fight()->buttonGroup), QStringList{QStringLiteral("旧招")});
        // showSkills is called directly because an exception raised while a frame is fed does not
        // arrive here. The message is therefore put together by hand, with its code and data.
        const ServerMessage message(
            QJsonObject{{QStringLiteral("code"), QStringLiteral("fight_skill")},
                        {QStringLiteral("data"), data}});
        bool threw = false;
        try {
            fight()->showSkills(message);
        } catch (const core::MalformedMessage &) {
            threw = true;
        }
        QCOMPARE(threw, faulty);
        QCOMPARE(labels(fight()->buttonGroup), buttons);
    }

    void skillButtonSendsItsCommand()
    {
        // An empty command is allowed and still gets a button, unlike a missing one.
        f->feed(fightSkill({skill(QStringLiteral("空招"), QString()),
                            skill(QStringLiteral("罗汉拳"), QStringLiteral("perform luohan"))}));
        ui::Container *buttons = fight()->buttonGroup;
        QCOMPARE(buttons->childCount(), 2);
        QCOMPARE(buttons->child(1)->component<common::NavButton>()->command,
                 QStringLiteral("perform luohan"));
        // An empty command is never sent.
        qobject_cast<ui::Button *>(buttons->child(0))->tap();
        // Tapped after the empty button: once this command has been sent, an empty one would have
        // shown up too, so the last check needs no wait of its own.
        qobject_cast<ui::Button *>(buttons->child(1))->tap();
        QTRY_VERIFY(f->sent().contains(QStringLiteral("perform luohan")));
        QVERIFY(!f->sent().contains(QString()));
    }

    void logLineThenScrollAfterTheDelay()
    {
        fight::BattlePage *page = fight();
        // 0 is the position of the newest line. Starting away from it makes the later scroll
        // visible as a change.
        page->logScrollBar->setValue(0.6);
        // Attached after the value was set, so the spy counts only what the page does itself.
        QSignalSpy scrolled(page->logScrollBar, &ui::ScrollBar::valueChanged);
        f->feed(frames::text(QStringLiteral("你一拳打在山贼的胸口。")));
        QCOMPARE(lines(page->logLines), QStringList{QStringLiteral("你一拳打在山贼的胸口。")});
        // Halfway through the delay the line is already in the log but the bar has not moved.
        QTest::qWait(fight::BattlePage::scrollDelay / 2);
        QCOMPARE(scrolled.count(), 0);
        QCOMPARE(page->logScrollBar->value(), 0.6);
        QTRY_COMPARE(page->logScrollBar->value(), 0.0);
        // The bar jumps in one step; a gradual scroll would have emitted more than one change.
        QCOMPARE(scrolled.count(), 1);

        // The empty message scrolls too: the player who scrolled back up meanwhile is brought
        // to the newest line again when its own delay is over.
        page->logScrollBar->setValue(0.6);
        f->feed(frames::text(QString()));
        QTest::qWait(fight::BattlePage::scrollDelay / 2);
        QCOMPARE(page->logScrollBar->value(), 0.6);
        QTRY_COMPARE(page->logScrollBar->value(), 0.0);
        // The empty text started a scroll but added no line.
        QCOMPARE(lines(page->logLines), QStringList{QStringLiteral("你一拳打在山贼的胸口。")});
    }

    void pendingScrollGoesWithThePage()
    {
        // A QPointer turns null when its node is deleted, so the test can watch the page go
        // without touching freed memory.
        QPointer<ui::Node> page = f->client->home()->battlePage;
        f->feed(frames::text(QStringLiteral("山贼倒下了。")));
        f->feed(fightEnd);
        QVERIFY(page);
        // The page is deleted within the tap itself, which is why the next check does not wait.
        // The scroll for the text fed above is still pending at this moment.
        page->component<fight::BattlePage>()->leaveButton->tap();
        QVERIFY(page.isNull());
        // Runs well past the moment the scroll was due. A scroll that outlived the page would act
        // on deleted nodes here.
        QTest::qWait(fight::BattlePage::scrollDelay * 2);
        QVERIFY(!f->popupKinds().contains(QStringLiteral("battle")));
    }

    // However many fighters a server names, each side keeps a bounded number of rows and says
    // how many of the latest list it left out; a repeated list does not count them twice.
    void eachSideKeepsABoundedNumberOfRows()
    {
        const int sent = fight::BattlePage::MaxFightersPerSide + 5;
        QJsonArray many;
        for (int i = 0; i < sent; ++i)
            many.append(fighter(1, QStringLiteral("e%1").arg(i), QStringLiteral("山贼"), 80, 120));
        // The player comes last, after the enemies have gone over their limit, and still gets a
        // row because each side is limited on its own.
        many.append(fighter(0, QStringLiteral("me"), QStringLiteral("你"), 90, 100));
        // The first round makes the rows and the second updates them. A count that added up over
        // messages would read 10 in the second round instead of 5.
        for (int round = 0; round < 2; ++round) {
            f->feed(fightObject(many));
            QCOMPARE(fight()->enemyRows->childCount(), fight::BattlePage::MaxFightersPerSide);
            QCOMPARE(fight()->enemyRows->hiddenNote(), QStringLiteral("还有 5 项未显示"));
            QCOMPARE(fight()->allyRows->childCount(), 1);
            QCOMPARE(fight()->allyRows->hiddenCount(), 0);
        }
    }

    void theLogKeepsItsNewestLines()
    {
        // With 20 lines too many, numbers 0 to 19 are dropped from the top, so the log begins with
        // 第20招 and ends with the last one sent.
        const int sent = fight::BattlePage::MaxLogLines + 20;
        for (int i = 0; i < sent; ++i)
            f->feed(frames::text(QStringLiteral("第%1招").arg(i)));
        const QStringList shown = lines(fight()->logLines);
        QCOMPARE(shown.size(), fight::BattlePage::MaxLogLines);
        QCOMPARE(shown.first(), QStringLiteral("第20招"));
        QCOMPARE(shown.last(), QStringLiteral("第%1招").arg(sent - 1));
    }

    void endedPageKeepsItsLastLinesAndOffersLeave()
    {
        startWithThreeFighters();
        f->feed(fightSkill({skill(QStringLiteral("罗汉拳"), QStringLiteral("perform a"))}));
        // Fetched while the fight is running, because fight() gives null after fightEnd. The
        // pointer stays usable since the page itself remains open.
        fight::BattlePage *page = fight();
        QVERIFY(!page->endTitle->shown());
        QVERIFY(!page->leaveButton->shown());
        f->feed(frames::text(QStringLiteral("你一拳打在山贼的胸口。")));
        f->feed(frames::text(QStringLiteral("山贼倒下了。")));
        f->feed(fightEnd);
        // The page is still there, no longer the running fight's.
        QVERIFY(f->client->home()->battlePage.isNull());
        QCOMPARE(f->popupKinds().count(QStringLiteral("battle")), 1);
        QVERIFY(page->finished());
        QVERIFY(page->endTitle->shown());
        QCOMPARE(page->endTitle->text(), QStringLiteral("战斗结束"));
        QVERIFY(page->leaveButton->shown());
        QCOMPARE(page->leaveButton->label()->text(), QStringLiteral("离开"));
        QCOMPARE(lines(page->logLines), (QStringList{QStringLiteral("你一拳打在山贼的胸口。"),
                                                     QStringLiteral("山贼倒下了。")}));
        // The last state of the fight stays readable: both enemy rows are kept, while the skill
        // buttons go.
        QCOMPARE(rows(page->enemyRows).size(), 2);
        // No move is offered once the fight is over.
        QCOMPARE(page->buttonGroup->childCount(), 0);
        QVERIFY(!page->buttonGroup->shown());
    }

    void endedPageClosesByItself()
    {
        QPointer<ui::Node> page = f->client->home()->battlePage;
        f->feed(fightEnd);
        // Halfway through closeDelay the page must still be open, and nothing taps its leave
        // button.
        QTest::qWait(fight::BattlePage::closeDelay / 2);
        QVERIFY(page);
        // The timeout is tied to closeDelay, so a longer delay does not outrun the default limit
        // of QTRY_VERIFY.
        QTRY_VERIFY_WITH_TIMEOUT(page.isNull(), fight::BattlePage::closeDelay * 2);
        QVERIFY(!f->popupKinds().contains(QStringLiteral("battle")));
    }

    void nextFightClosesTheEndedPage()
    {
        QPointer<ui::Node> ended = f->client->home()->battlePage;
        f->feed(fightEnd);
        QVERIFY(ended);
        // The ended page goes at once, without waiting for its own closeDelay, so two battle pages
        // are not left on top of each other.
        f->feed(fightStart);
        QVERIFY(ended.isNull());
        QVERIFY(fight() && !fight()->finished());
        QCOMPARE(f->popupKinds().count(QStringLiteral("battle")), 1);
    }

    void gameTextIsNotKeptForALaterPage()
    {
        // Text that arrives between two fights has no running page to go to. The next page must
        // start with an empty log and not catch up on it.
        f->feed(fightEnd);
        f->feed(frames::text(QStringLiteral("战斗结束。")));
        f->feed(fightStart);
        QCOMPARE(fight()->logLines->childCount(), 0);
    }

    void openPageWithInlineLayoutGetsOnlyGameText()
    {
        // The preference is changed while the page is open and applies to the messages that
        // follow. Fighters and skills then pass the page by, but text is still logged.
        setPlane(0);
        f->feed(frames::text(QStringLiteral("你换了个姿势。")));
        startWithThreeFighters();
        f->feed(fightSkill({skill(QStringLiteral("罗汉拳"), QStringLiteral("perform a"))}));
        QCOMPARE(lines(fight()->logLines), QStringList{QStringLiteral("你换了个姿势。")});
        QCOMPARE(fight()->enemyRows->childCount() + fight()->allyRows->childCount(), 0);
        QCOMPARE(fight()->buttonGroup->childCount(), 0);
    }

    void everyFightStartsOnAnEmptyPage()
    {
        startWithThreeFighters();
        f->feed(fightSkill({skill(QStringLiteral("罗汉拳"), QStringLiteral("perform a"))}));
        f->feed(frames::text(QStringLiteral("第一场")));
        fight::BattlePage *first = fight();
        // No fight_end came before this, so the first page was never finished. Home simply moves
        // on to a new page.
        f->feed(fightStart);
        fight::BattlePage *second = fight();
        QVERIFY(second && second != first);
        QVERIFY(second->fightersById.isEmpty());
        QCOMPARE(second->enemyRows->childCount() + second->allyRows->childCount(), 0);
        QCOMPARE(second->buttonGroup->childCount(), 0);
        QCOMPARE(second->logLines->childCount(), 0);
        // Only the newest page is fed; the first stays as it was.
        f->feed(fightObject({fighter(1, QStringLiteral("z"), QStringLiteral("新敌"), 5, 5)}));
        QCOMPARE(rows(second->enemyRows), QStringList{QStringLiteral("新敌 5/5 30/60 40/80")});
        // The first page is read again here, so it has to be still alive: fight_start closes an
        // ended page but leaves an unfinished one open.
        QCOMPARE(rows(first->enemyRows).size(), 2);
    }
};

// Qt Test finds the slots through the meta-object. As the class is defined in a .cpp file, the
// output of moc has to be included below.
QTEST_MAIN(TestBattlePage)
#include "tst_battlepage.moc"
