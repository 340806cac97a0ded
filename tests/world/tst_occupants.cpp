// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/NpcButton.h"
#include "ui/Button.h"
#include "ui/Container.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "world/OccupantList.h"
#include "world/RoomRig.h"

#include <QTest>

namespace {

// Feeds server messages into a rig built fresh for each test, then checks the occupant buttons
// that come out. The tests compare two records of the same room: the container's children in
// order, read through area(), button() and labels(), and the buttonsById map. The two can differ,
// because a repeated id adds a button but no map entry. Taps run inside sentBy, which gives back
// the commands they sent.
QJsonObject occupant(const QString &name, const QString &id)
{
    return RoomRig::entry(name, QStringLiteral("id"), id);
}

} // namespace

// The room's occupant buttons: one per occupant, recorded by id, emptied with every new room.
class TestOccupants : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test skips the test function when init() fails, so the tests can rely on a started rig.
    void init()
    {
        m_rig = std::make_unique<RoomRig>();
        QVERIFY(m_rig->start());
    }
    void cleanup() { m_rig.reset(); }

    void allKindsShareOneAreaInArrivalOrder()
    {
        m_rig->feed(QStringLiteral("mapDataNpc"),
                    QJsonArray{occupant(QStringLiteral("店小二"), QStringLiteral("xiaoer")),
                               occupant(QStringLiteral("老板娘"), QStringLiteral("laoban"))});
        m_rig->feed(QStringLiteral("mapDataUser"),
                    QJsonArray{occupant(QStringLiteral("令狐冲"), QStringLiteral("u1001"))});
        m_rig->feed(QStringLiteral("mapDataItem"),
                    QJsonArray{occupant(QStringLiteral("酒坛"), QStringLiteral("jiutan"))});
        // One comparison over the whole area shows that the three message kinds append to the same
        // list instead of being grouped by kind.
        QCOMPARE(labels(), (QStringList{QStringLiteral("店小二"), QStringLiteral("老板娘"),
                                        QStringLiteral("令狐冲"), QStringLiteral("酒坛")}));
        // The four ids all differ, so here the map has as many entries as the area has buttons.
        QCOMPARE(npc()->buttonsById.size(), 4);
        // The bar belongs to inline fights only.
        for (ui::Node *child : area()->sceneChildren())
            QVERIFY(!child->component<common::NpcButton>()->healthBar->shown());
    }

    void tapLooksAtTheOccupant_data()
    {
        // The ids go into the command untouched, neither trimmed nor checked. The padded row
        // expects two blanks after "look" and one at the end; the empty row expects "look" with
        // its trailing blank.
        QTest::addColumn<QString>("id");
        QTest::newRow("plain") << "xiaoer";
        QTest::newRow("blank inside") << "u 1001";
        QTest::newRow("padded") << " npc ";
        QTest::newRow("CJK") << "掌柜";
        QTest::newRow("empty") << "";
    }
    void tapLooksAtTheOccupant()
    {
        QFETCH(QString, id);
        m_rig->feed(QStringLiteral("mapDataNpc"), QJsonArray{occupant(QStringLiteral("某人"), id)});
        QCOMPARE(m_rig->sentBy([&] { button(0)->tap(); }),
                 QStringList{QStringLiteral("look ") + id});
    }

    // Follows one duplicate id through adding, tapping, removing and leaving the room. 黄狗 and 黑狗
    // both carry the id dog.
    void sameIdTwiceRecordsOnlyTheFirst()
    {
        m_rig->feed(QStringLiteral("mapDataNpc"),
                    QJsonArray{occupant(QStringLiteral("黄狗"), QStringLiteral("dog")),
                               occupant(QStringLiteral("路人"), QStringLiteral("man"))});
        m_rig->feed(QStringLiteral("mapDataNpc"),
                    QJsonArray{occupant(QStringLiteral("黑狗"), QStringLiteral("dog"))});
        QCOMPARE(labels(), (QStringList{QStringLiteral("黄狗"), QStringLiteral("路人"),
                                        QStringLiteral("黑狗")}));
        // The entry still points to 黄狗, because adding 黑狗 does not overwrite it.
        QCOMPARE(npc()->buttonsById.value(QStringLiteral("dog")), button(0));
        // Button 2 is 黑狗. It knows its own id, so it works without a map entry.
        QCOMPARE(m_rig->sentBy([&] { button(2)->tap(); }), QStringList{QStringLiteral("look dog")});

        m_rig->feed(QStringLiteral("remove"), QStringLiteral("dog"));
        // 黄狗 goes and takes the entry for dog with it; 黑狗 moves from index 2 to index 1.
        QCOMPARE(labels(), (QStringList{QStringLiteral("路人"), QStringLiteral("黑狗")}));
        // The second one was never recorded, so nothing reaches it.
        m_rig->feed(QStringLiteral("remove"), QStringLiteral("dog"));
        QCOMPARE(labels(), (QStringList{QStringLiteral("路人"), QStringLiteral("黑狗")}));

        // A new room must empty the container itself. Going through the map alone would leave 黑狗
        // behind, as it has no entry there.
        m_rig->feed(QStringLiteral("mapName"), QStringLiteral("小巷"));
        QCOMPARE(area()->childCount(), 0);
        QVERIFY(npc()->buttonsById.isEmpty());
    }

    void removeTakesOnlyItsOwnButton_data()
    {
        // Both guards share one name, so the labels tell how many buttons are left but not which
        // ones.
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("first") << "guard1" << QStringList{"守卫"};
        QTest::newRow("second") << "guard2" << QStringList{"守卫"};
        QTest::newRow("unknown id") << "guard3" << QStringList{"守卫", "守卫"};
        // Removal matches the exact id only: neither the shown name nor another letter case finds
        // a button, and both guards stay.
        QTest::newRow("by name") << "守卫" << QStringList{"守卫", "守卫"};
        QTest::newRow("differs in case") << "Guard1" << QStringList{"守卫", "守卫"};
    }
    void removeTakesOnlyItsOwnButton()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, left);
        m_rig->feed(QStringLiteral("mapDataNpc"),
                    QJsonArray{occupant(QStringLiteral("守卫"), QStringLiteral("guard1")),
                               occupant(QStringLiteral("守卫"), QStringLiteral("guard2"))});
        m_rig->feed(QStringLiteral("remove"), id);
        QCOMPARE(labels(), left);
        QCOMPARE(npc()->buttonsById.size(), left.size());
        // This settles which guard went. If guard1 were asked for and the button of guard2
        // vanished, the button left over would have no entry in the map.
        for (ui::Node *child : area()->sceneChildren())
            QVERIFY(npc()->buttonsById.values().contains(qobject_cast<ui::Button *>(child)));
    }

    // An id that starts with an escaped U+FEFF is another id than the one without it, however
    // long the frame that carries it (the fast reader keeps the mark, as QJsonDocument does).
    void byteOrderMarkBelongsToTheId_data()
    {
        // The padding is put into the remove frame ahead of its data, so the second row makes that
        // frame over 40000 characters long.
        QTest::addColumn<QString>("padding");
        QTest::newRow("short frame") << QString();
        QTest::newRow("long frame") << QString(40000, u'x');
    }
    void byteOrderMarkBelongsToTheId()
    {
        QFETCH(QString, padding);
        // The data member is a string that holds JSON, so it is decoded twice. The outer pass
        // turns the doubled backslash into a single one, and the inner pass turns that escape into
        // the mark. The remove frame below carries a plain string and needs one level less.
        m_rig->f.feed(QStringLiteral("{\"code\":\"mapDataNpc\",\"data\":\"[{\\\"name\\\":"
                                     "\\\"甲\\\",\\\"id\\\":\\\"\\\\ufeffzz\\\"},"
                                     "{\\\"name\\\":\\\"乙\\\",\\\"id\\\":\\\"zz\\\"}]\"}"));
        // If the mark were dropped, both ids would be zz and the map would hold one entry.
        QCOMPARE(npc()->buttonsById.size(), 2);
        m_rig->f.feed(QStringLiteral("{\"code\":\"remove\",\"pad\":\"%1\",\"data\":\"\\ufeffzz\"}")
                          .arg(padding));
        // 甲 has the marked id and is the one to go. Losing the mark on the way would remove 乙
        // instead.
        QCOMPARE(labels(), QStringList{QStringLiteral("乙")});
    }

    void newRoomEmptiesTheArea()
    {
        m_rig->feed(QStringLiteral("mapDataNpc"),
                    QJsonArray{occupant(QStringLiteral("樵夫"), QStringLiteral("qiaofu"))});
        m_rig->feed(QStringLiteral("mapName"), QStringLiteral("山路"));
        QCOMPARE(area()->childCount(), 0);
        m_rig->feed(QStringLiteral("mapDataNpc"),
                    QJsonArray{occupant(QStringLiteral("樵夫"), QStringLiteral("qiaofu"))});
        // The same id comes back after the clearing and must map to the new button, not to the one
        // from the room before.
        QCOMPARE(npc()->buttonsById.value(QStringLiteral("qiaofu")), button(0));
    }

    void badOccupantsStopAtTheFirstFault_data()
    {
        // The list is read in order and reading ends at the first bad entry. In the "no id" row 甲
        // stays, 乙 is the fault and 丙 is not made although it is valid. In the "no name" row the
        // fault comes first, so there is no button at all.
        QTest::addColumn<QString>("data");
        QTest::addColumn<QStringList>("made");
        QTest::newRow("no id") << "[{\"name\":\"甲\",\"id\":\"a\"},{\"name\":\"乙\"},"
                                  "{\"name\":\"丙\",\"id\":\"c\"}]"
                               << QStringList{"甲"};
        QTest::newRow("null id") << "[{\"name\":\"甲\",\"id\":\"a\"},{\"name\":\"乙\",\"id\":null}]"
                                 << QStringList{"甲"};
        QTest::newRow("null name")
            << "[{\"name\":\"甲\",\"id\":\"a\"},{\"name\":null,\"id\":\"b\"}]" << QStringList{"甲"};
        QTest::newRow("no name") << "[{\"id\":\"b\"},{\"name\":\"甲\",\"id\":\"a\"}]"
                                 << QStringList{};
        QTest::newRow("not an object") << "[{\"name\":\"甲\",\"id\":\"a\"},7]" << QStringList{"甲"};
        QTest::newRow("object, not array") << "{\"name\":\"甲\",\"id\":\"a\"}" << QStringList{};
        QTest::newRow("not JSON") << "甲" << QStringList{};
    }
    void badOccupantsStopAtTheFirstFault()
    {
        QFETCH(QString, data);
        QFETCH(QStringList, made);
        // The data goes in as text, which lets a row hold something that is no array or not even
        // JSON.
        m_rig->feed(QStringLiteral("mapDataNpc"), data);
        QCOMPARE(labels(), made);
        // Nothing half-made is recorded, and the next message is handled.
        QCOMPARE(npc()->buttonsById.size(), made.size());
        m_rig->feed(QStringLiteral("mapDataUser"),
                    QJsonArray{occupant(QStringLiteral("丁"), QStringLiteral("d"))});
        // Only the last label is compared, since buttons made before the fault may still stand in
        // front of it.
        QCOMPARE(labels().last(), QStringLiteral("丁"));
    }

    void barWidthIsSetWhenTheRoomViewFirstShows()
    {
        // init() starts the rig with its room view already shown, so the width is set by now.
        QCOMPARE(npc()->barWidth, 247.0f);
        // A client that has not shown its room view yet.
        m_rig.reset();
        // The old rig is reset first because assigning alone would build the new one while the old
        // one still exists.
        m_rig = std::make_unique<RoomRig>();
        QVERIFY(m_rig->start(false));
        QCOMPARE(npc()->barWidth, 0.0f);
        m_rig->feedCode(QStringLiteral("enterMap"));
        QCOMPARE(npc()->barWidth, 247.0f);
        // Only the first activation sets it.
        npc()->barWidth = 100;
        // Hiding and showing activates the view a second time. The odd value 100 would turn back
        // into 247 if the width were set again.
        m_rig->page()->hide();
        m_rig->page()->show();
        QCOMPARE(npc()->barWidth, 100.0f);
    }

private:
    // Looked up on each call, so it stays right after a test has replaced the rig.
    world::OccupantList *npc() const { return m_rig->component<world::OccupantList>(); }
    ui::Container *area() const { return npc()->container; }
    // The index is the arrival order among the buttons still there, so it shifts after a removal.
    // The result is null if the child is no ui::Button.
    ui::Button *button(int i) const { return qobject_cast<ui::Button *>(area()->child(i)); }
    QStringList labels() const
    {
        QStringList labels;
        for (ui::Node *child : area()->sceneChildren())
            labels.append(child->component<common::NpcButton>()->text->text());
        return labels;
    }

    std::unique_ptr<RoomRig> m_rig;
};

QTEST_MAIN(TestOccupants)
#include "tst_occupants.moc"
