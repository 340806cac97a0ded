// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/NavButton.h"
#include "common/NpcButton.h"
#include "fight/BattleButtonPanel.h"
#include "ui/Button.h"
#include "ui/Container.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "world/OccupantList.h"
#include "world/RoomRig.h"

#include <QLoggingCategory>
#include <QTest>

namespace {

// Builds one fight_object entry, with the id doubling as the name. Health is taken as a
// QJsonValue, not an int, so that rows can also pass strings.
QJsonObject fighter(int status, const QString &id, const QJsonValue &hp, const QJsonValue &maxHp)
{
    return QJsonObject{{QStringLiteral("status"), status},
                       {QStringLiteral("id"), id},
                       {QStringLiteral("characterName"), id},
                       {QStringLiteral("infoHp"), hp},
                       {QStringLiteral("maxHp"), maxHp}};
}

} // namespace

// The inline fight: skill buttons in place of the movement panel, enemy bars on the occupants.
class TestInlineBattle : public QObject
{
    Q_OBJECT

private slots:
    // The order of the two entries fixes the indexes used with bar(): 0 is jiaotou and 1 is dizi.
    // Fighters are matched to these buttons by id.
    void init()
    {
        m_rig = std::make_unique<RoomRig>();
        QVERIFY(m_rig->start());
        m_rig->feed(QStringLiteral("mapName"), QStringLiteral("演武场"));
        m_rig->feed(QStringLiteral("mapDataNpc"),
                    QJsonArray{RoomRig::entry(QStringLiteral("教头"), QStringLiteral("id"),
                                              QStringLiteral("jiaotou")),
                               RoomRig::entry(QStringLiteral("弟子"), QStringLiteral("id"),
                                              QStringLiteral("dizi"))});
    }
    void cleanup() { m_rig.reset(); }

    void skillsReplaceTheOldOnes_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("cmds");
        // An empty array is valid input and simply clears the buttons.
        QTest::newRow("empty") << "[]" << QStringList() << QStringList();
        // A missing name drops only that entry: 劈 and 刺 are both made, although the entry between
        // them has just a command.
        QTest::newRow("one without a name is skipped")
            << "[{\"name\":\"劈\",\"cmd\":\"perform pi\"},{\"cmd\":\"perform x\"},"
               "{\"name\":\"刺\",\"cmd\":\"perform ci\"}]"
            << QStringList{"劈", "刺"} << QStringList{"perform pi", "perform ci"};
        QTest::newRow("empty command kept")
            << "[{\"name\":\"运气\",\"cmd\":\"\"}]" << QStringList{"运气"} << QStringList{""};
    }
    void skillsReplaceTheOldOnes()
    {
        QFETCH(QString, data);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, cmds);
        // Starts from one known button. If the next message added to the list instead of replacing
        // it, 旧 would still come first in the labels.
        m_rig->feed(QStringLiteral("fight_skill"),
                    QStringLiteral("[{\"name\":\"旧\",\"cmd\":\"old\"}]"));
        QCOMPARE(skillLabels(), QStringList{QStringLiteral("旧")});
        m_rig->feed(QStringLiteral("fight_skill"), data);
        QCOMPARE(skillLabels(), labels);
        QCOMPARE(skillCmds(), cmds);
    }

    void skillButtonSendsItsCommand()
    {
        m_rig->feed(QStringLiteral("fight_skill"),
                    QStringLiteral("[{\"name\":\"劈\",\"cmd\":\"perform pi\"},"
                                   "{\"name\":\"运气\",\"cmd\":\"\"}]"));
        // sentBy runs the tap and returns the commands it caused, so the exact list also rules out
        // extra ones.
        QCOMPARE(m_rig->sentBy([&] { skill(0)->tap(); }),
                 QStringList{QStringLiteral("perform pi")});
        // An empty command sends nothing.
        QCOMPARE(m_rig->sentBy([&] { skill(1)->tap(); }), QStringList());
    }

    void badSkillsStopAtTheFirstFault_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QStringList>("made");
        // 劈 is made, 刺 has no command and ends the reading, and 挑 is never reached although it is
        // well formed.
        QTest::newRow("name without cmd") << "[{\"name\":\"劈\",\"cmd\":\"pi\"},{\"name\":\"刺\"},{"
                                             "\"name\":\"挑\",\"cmd\":\"tiao\"}]"
                                          << QStringList{"劈"};
        // A name that is present but null is a fault, unlike a name that is absent, which only
        // skips its entry.
        QTest::newRow("null name") << "[{\"name\":null,\"cmd\":\"pi\"}]" << QStringList();
        // Here and in the next row the fault is in the message as a whole, so no button is made at
        // all.
        QTest::newRow("not JSON") << "劈" << QStringList();
        QTest::newRow("object, not array") << "{\"name\":\"劈\",\"cmd\":\"pi\"}" << QStringList();
    }
    void badSkillsStopAtTheFirstFault()
    {
        QFETCH(QString, data);
        QFETCH(QStringList, made);
        m_rig->feed(QStringLiteral("fight_skill"),
                    QStringLiteral("[{\"name\":\"旧\",\"cmd\":\"old\"}]"));
        m_rig->feed(QStringLiteral("fight_skill"), data);
        // The old buttons are gone before the fault is found.
        QCOMPARE(skillLabels(), made);
    }

    void enemyBarWidth_data()
    {
        QTest::addColumn<QJsonValue>("hp");
        QTest::addColumn<QJsonValue>("maxHp");
        QTest::addColumn<float>("width");
        // The width is health divided by maximum, times a full width of 247: 60 / 120 × 247 =
        // 123.5.
        QTest::newRow("half") << QJsonValue(60) << QJsonValue(120) << 123.5f;
        QTest::newRow("full") << QJsonValue(80) << QJsonValue(80) << 247.0f;
        QTest::newRow("no health left") << QJsonValue(0) << QJsonValue(120) << 0.0f;
        // A maximum of 0 gives width 0, so the ratio must not be worked out by plain division in
        // this case.
        QTest::newRow("no maximum") << QJsonValue(60) << QJsonValue(0) << 0.0f;
        // The inline bar is not clamped: 150 / 100 × 247 = 370.5. The battle page, in contrast,
        // stops its fraction at 1.0.
        QTest::newRow("above the maximum") << QJsonValue(150) << QJsonValue(100) << 370.5f;
        // The sign is kept as well: -50 / 100 × 247 = -123.5.
        QTest::newRow("negative") << QJsonValue(-50) << QJsonValue(100) << -123.5f;
        // Health may arrive as text; "60" of "120" gives the same 123.5 as the numbers do.
        QTest::newRow("digits in strings") << QJsonValue("60") << QJsonValue("120") << 123.5f;
        QTest::newRow("signed string") << QJsonValue("-60") << QJsonValue(120) << -123.5f;
    }
    void enemyBarWidth()
    {
        QFETCH(QJsonValue, hp);
        QFETCH(QJsonValue, maxHp);
        QFETCH(float, width);
        // The player's entry matches no occupant and changes no bar. The enemy is dizi, the second
        // button, which is why index 1 is checked.
        m_rig->feed(QStringLiteral("fight_object"),
                    QJsonArray{fighter(0, QStringLiteral("me"), 10, 10),
                               fighter(1, QStringLiteral("dizi"), hp, maxHp)});
        // The bar is shown in every row, even where its width is 0 or negative; being in the fight
        // decides this, not the health left.
        QVERIFY(bar(1)->shown());
        QCOMPARE(bar(1)->width(), width);
        // jiaotou stands in the room but is not in the fight, so his bar stays hidden.
        QVERIFY(!bar(0)->shown());
    }

    void onlyTheEnemySideIsDrawn_data()
    {
        // Each row is a status other than 1, the value that marks an enemy in these tests.
        QTest::addColumn<int>("status");
        QTest::newRow("player side 0") << 0;
        QTest::newRow("player side 2") << 2;
        QTest::newRow("negative") << -1;
    }
    void onlyTheEnemySideIsDrawn()
    {
        QFETCH(int, status);
        // Members this layout does not read may be missing on the player's side.
        m_rig->feed(QStringLiteral("fight_object"),
                    QJsonArray{QJsonObject{{QStringLiteral("status"), status},
                                           {QStringLiteral("id"), QStringLiteral("jiaotou")}},
                               fighter(status, QStringLiteral("dizi"), 60, 120)});
        QVERIFY(!bar(0)->shown());
        QVERIFY(!bar(1)->shown());
        // The bar is not just hidden: the 60 of 120 was never turned into a width.
        QCOMPARE(bar(1)->width(), 0.0f);
    }

    void enemyOutsideTheRoomIsSkipped()
    {
        // An unknown id is no fault. The stranger is passed over and the next entry is still read:
        // 30 / 120 × 247 = 61.75.
        m_rig->feed(QStringLiteral("fight_object"),
                    QJsonArray{fighter(1, QStringLiteral("stranger"), 5, 10),
                               fighter(1, QStringLiteral("jiaotou"), 30, 120)});
        QCOMPARE(bar(0)->width(), 61.75f);
        QVERIFY(bar(0)->shown());
    }

    void barsFollowEachFightObject()
    {
        m_rig->feed(QStringLiteral("fight_object"),
                    QJsonArray{fighter(1, QStringLiteral("jiaotou"), 120, 120)});
        // The second message sets the width afresh, taking the bar from 247 for 120/120 to 123.5
        // for 60/120.
        m_rig->feed(QStringLiteral("fight_object"),
                    QJsonArray{fighter(1, QStringLiteral("jiaotou"), 60, 120)});
        QCOMPARE(bar(0)->width(), 123.5f);
        // The bars stay after the fight, until the buttons go with the next room.
        m_rig->feedCode(QStringLiteral("fight_end"));
        QVERIFY(bar(0)->shown());
    }

    void badFightersStopAtTheFirstFault_data()
    {
        QTest::addColumn<QJsonValue>("bad");
        QTest::newRow("no maxHp") << QJsonValue(
            QJsonObject{{"status", 1}, {"id", "dizi"}, {"infoHp", 5}});
        QTest::newRow("no infoHp")
            << QJsonValue(QJsonObject{{"status", 1}, {"id", "dizi"}, {"maxHp", 5}});
        QTest::newRow("no id") << QJsonValue(
            QJsonObject{{"status", 1}, {"infoHp", 5}, {"maxHp", 5}});
        QTest::newRow("no status")
            << QJsonValue(QJsonObject{{"id", "dizi"}, {"infoHp", 5}, {"maxHp", 5}});
        // Text is accepted only if it holds a number: "one" is a fault here, while "60" passes in
        // the width test.
        QTest::newRow("status not an integer") << QJsonValue(
            QJsonObject{{"status", "one"}, {"id", "dizi"}, {"infoHp", 5}, {"maxHp", 5}});
        // 2.5 is refused, not rounded to a whole number.
        QTest::newRow("fraction") << QJsonValue(
            QJsonObject{{"status", 1}, {"id", "dizi"}, {"infoHp", 2.5}, {"maxHp", 5}});
        // 4294967296 is 2 to the power of 32, one more than even an unsigned 32-bit integer can
        // hold. It must not wrap round to 0.
        QTest::newRow("beyond 32 bits") << QJsonValue(
            QJsonObject{{"status", 1}, {"id", "dizi"}, {"infoHp", "4294967296"}, {"maxHp", 5}});
        QTest::newRow("null hp") << QJsonValue(
            QJsonObject{{"status", 1}, {"id", "dizi"}, {"infoHp", QJsonValue::Null}, {"maxHp", 5}});
        QTest::newRow("not an object") << QJsonValue(1);
    }
    void badFightersStopAtTheFirstFault()
    {
        QFETCH(QJsonValue, bad);
        // The bad entry sits between two good ones. jiaotou before it keeps his 123.5, and dizi
        // after it is never reached, which shows that reading stops without undoing what was done.
        m_rig->feed(QStringLiteral("fight_object"),
                    QJsonArray{fighter(1, QStringLiteral("jiaotou"), 60, 120), bad,
                               fighter(1, QStringLiteral("dizi"), 60, 120)});
        QCOMPARE(bar(0)->width(), 123.5f);
        QVERIFY(!bar(1)->shown());
        QCOMPARE(bar(1)->width(), 0.0f);
    }

    void startAndEndSwapThePanels()
    {
        QVERIFY(movement()->shown());
        QVERIFY(!skills()->shown());
        // Starting a fight only swaps the panels; it is the end that sends a look command.
        QCOMPARE(m_rig->sentBy([&] { m_rig->feedCode(QStringLiteral("fight_start")); }),
                 QStringList());
        QVERIFY(skills()->activeInHierarchy());
        QVERIFY(!movement()->shown());
        QCOMPARE(m_rig->sentBy([&] { m_rig->feedCode(QStringLiteral("fight_end")); }),
                 QStringList{QStringLiteral("look")});
        QVERIFY(!skills()->shown());
        QVERIFY(movement()->shown());
    }

    void endWithoutStartStillLooks()
    {
        panel()->togglePanels(); // both flipped: skills shown, movement hidden
        // No fight_start has been fed in this test, so neither the swap nor the look may depend on
        // having seen one.
        QCOMPARE(m_rig->sentBy([&] { m_rig->feedCode(QStringLiteral("fight_end")); }),
                 QStringList{QStringLiteral("look")});
        QVERIFY(movement()->shown());
        QVERIFY(!skills()->shown());
    }

    // The columns give the state before the call. The test expects the opposite of each, so "both"
    // must end with neither panel shown.
    void switchPanelFlipsEachOnItsOwn_data()
    {
        QTest::addColumn<bool>("skillsShown");
        QTest::addColumn<bool>("movementShown");
        QTest::newRow("movement") << false << true;
        QTest::newRow("skills") << true << false;
        QTest::newRow("both") << true << true;
        QTest::newRow("neither") << false << false;
    }
    void switchPanelFlipsEachOnItsOwn()
    {
        QFETCH(bool, skillsShown);
        QFETCH(bool, movementShown);
        skills()->setShown(skillsShown);
        movement()->setShown(movementShown);
        // Each panel is flipped from its own state. Two panels that start out equal stay equal;
        // the call does not force one on and the other off.
        panel()->togglePanels();
        QCOMPARE(skills()->shown(), !skillsShown);
        QCOMPARE(movement()->shown(), !movementShown);
    }

    void battlePageLayoutOnlyFillsTheSkills()
    {
        // Set ahead of the messages, because it decides how they are handled.
        m_rig->f.preferences->setInt(QStringLiteral("fight_plane"), 1);
        m_rig->feed(QStringLiteral("fight_skill"),
                    QStringLiteral("[{\"name\":\"劈\",\"cmd\":\"pi\"}]"));
        // The skill buttons are filled in this layout too, although their panel stays hidden.
        QCOMPARE(skillLabels(), QStringList{QStringLiteral("劈")});
        m_rig->feedCode(QStringLiteral("fight_start"));
        m_rig->feed(QStringLiteral("fight_object"),
                    QJsonArray{fighter(1, QStringLiteral("jiaotou"), 60, 120)});
        m_rig->feedCode(QStringLiteral("fight_end"));
        // Start, fighters and end leave the inline view as it was: movement shown, skills hidden,
        // no enemy bar.
        QVERIFY(movement()->shown());
        QVERIFY(!skills()->shown());
        QVERIFY(!bar(0)->shown());
    }

    void enemyIdsGoToTheDiagnosticLog()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("jianghu.fight.debug=true"));
        // Must be registered before the message is logged. Qt Test fails the test if the expected
        // text never comes, so this line is the actual check. The quotes belong to the text that
        // is matched.
        QTest::ignoreMessage(QtDebugMsg, "enemy \"jiaotou\"");
        m_rig->feed(QStringLiteral("fight_object"),
                    QJsonArray{fighter(0, QStringLiteral("me"), 1, 1),
                               fighter(1, QStringLiteral("jiaotou"), 60, 120)});
        // Filter rules apply to the whole process, so they are put back for the tests that follow.
        QLoggingCategory::setFilterRules(QString());
    }

private:
    fight::BattleButtonPanel *panel() const { return m_rig->component<fight::BattleButtonPanel>(); }
    ui::Node *skills() const { return panel()->skillPanel; }
    ui::Node *movement() const { return panel()->movementPanel; }
    ui::Button *skill(int i) const
    {
        // The index follows the order of the skills in the message. The cast gives null if that
        // child is not a button, so callers must pass an index that exists.
        return qobject_cast<ui::Button *>(panel()->buttonGroup->child(i));
    }
    // Reads the labels in child order, so comparing the list checks the order of the buttons as
    // well as their texts. Every child of the group has to carry a NavButton.
    QStringList skillLabels() const
    {
        QStringList labels;
        for (ui::Node *child : panel()->buttonGroup->sceneChildren())
            labels.append(child->component<common::NavButton>()->text->text());
        return labels;
    }
    // Runs over the same children as skillLabels(), so entry i of both lists belongs to one
    // button. Empty commands are kept and hold their place.
    QStringList skillCmds() const
    {
        QStringList cmds;
        for (ui::Node *child : panel()->buttonGroup->sceneChildren())
            cmds.append(child->component<common::NavButton>()->command);
        return cmds;
    }
    // The bar of the i-th occupant button.
    ui::Image *bar(int i) const
    {
        // Child i is the i-th entry of the mapDataNpc message fed in init(). The lookup is made
        // anew on each call, so it uses the buttons present at that moment.
        ui::Node *button = m_rig->component<world::OccupantList>()->container->child(i);
        return button->component<common::NpcButton>()->healthBar;
    }

    std::unique_ptr<RoomRig> m_rig;
};

QTEST_MAIN(TestInlineBattle)
#include "tst_inlinebattle.moc"
