// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ClientRoot.h"
#include "core/InfoMessage.h"
#include "support/Frames.h"
#include "support/MainWindowFixture.h"
#include "support/QmlWarnings.h"
#include "ui/PopupLayer.h"
#include "world/RoomRig.h"

#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Plays the real window with synthetic key events and checks what the server would be sent and
// where the focus goes. init() gives every test the same start: a room with exits north, east and
// south-west, no page on top, an active window and the focus on the root item. The tests then
// press keys inside the rig's sentBy(), which returns the commands that resulted, or walk with Tab
// and read accessible names. cleanup() takes the window down before the rig whose client it shows.
Q_IMPORT_QML_PLUGIN(JianghuPlugin)

namespace {

// Reads the attached property through QQmlProperty, which needs the item's QML context to resolve
// the name "Accessible". A null item gives an empty string, so callers can pass the focus item
// unchecked.
QString accessibleName(QQuickItem *item)
{
    return item ? QQmlProperty(item, QStringLiteral("Accessible.name"), qmlContext(item))
                      .read()
                      .toString()
                : QString();
}

} // namespace

// The real window played from the keyboard alone: the numeric keypad walks the compass, Enter
// presses the focused control, Tab moves a visible focus ring and stays out of covered pages.
class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MainWindowFixture::prepare(); }

    void init()
    {
        // Runs before each test, so every data row gets its own client and window. Clearing first
        // keeps the warnings of an earlier test out of this one's check.
        QmlWarnings::clear();
        m_rig = std::make_unique<RoomRig>();
        QVERIFY(m_rig->start());
        m_view = std::make_unique<MainWindowFixture>();
        QVERIFY(m_view->load(m_rig->f.client.get()));
        ui::PopupLayer *popups = m_rig->f.client->popups();
        // Pages the client opened at start would cover the room and swallow the keys. Each round
        // closes the last child, relying on close() to remove it at once.
        while (popups->childCount() > 0)
            popups->close(popups->child(popups->childCount() - 1));
        m_rig->feed(QStringLiteral("mapName"), QStringLiteral("悦来客栈"));
        // The commands are the server's own words: "eastdown" sits on the east button, so keypad 6
        // has to send "eastdown" and not plain "east".
        m_rig->feed(QStringLiteral("mapOut"),
                    QJsonArray{RoomRig::entry(QStringLiteral("青石大道"), QStringLiteral("cmd"),
                                              QStringLiteral("north")),
                               RoomRig::entry(QStringLiteral("河滩"), QStringLiteral("cmd"),
                                              QStringLiteral("eastdown")),
                               RoomRig::entry(QStringLiteral("马厩"), QStringLiteral("cmd"),
                                              QStringLiteral("southwest"))});
        // The frames take time to reach the window; a key pressed before the exit button exists
        // would find nothing to press.
        QTRY_VERIFY(m_view->named(QStringLiteral("北：青石大道")));
        // Focus is only effective in an active window, so activation is awaited before the focus
        // is placed.
        m_view->window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_view->window()));
        // Nothing that takes typing holds the focus, as after a tap on the room.
        m_view->root()->forceActiveFocus();
    }

    void cleanup()
    {
        // The view holds a plain pointer to the rig's client and has to go before it. The warnings
        // come last, so teardown is covered as well.
        m_view.reset();
        m_rig.reset();
        QVERIFY_NO_QML_WARNINGS();
    }

    void numpadWalksTheCompass_data()
    {
        // Key and modifiers travel as plain int and are cast back in the test. An empty "sent"
        // list means that the key must send nothing.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("sent");
        const int keypad = Qt::KeypadModifier;
        QTest::newRow("8 north") << int(Qt::Key_8) << keypad << QStringList{"north"};
        QTest::newRow("6 east, as the server named it")
            << int(Qt::Key_6) << keypad << QStringList{"eastdown"};
        QTest::newRow("1 south-west") << int(Qt::Key_1) << keypad << QStringList{"southwest"};
        QTest::newRow("9 where there is no exit") << int(Qt::Key_9) << keypad << QStringList{};
        QTest::newRow("5 the room itself, which has no command")
            << int(Qt::Key_5) << keypad << QStringList{};
        QTest::newRow("8 of the main keys") << int(Qt::Key_8) << 0 << QStringList{};
    }
    void numpadWalksTheCompass()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QStringList, sent);
        // Comparing the whole list also catches a key that sends its command twice or sends
        // something besides it.
        QCOMPARE(m_rig->sentBy([&] {
            QTest::keyClick(m_view->window(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        }),
                 sent);
    }

    void numpadSkipsAnExitTheNewRoomLacks()
    {
        // A new room hides the old exits; their buttons keep the old commands underneath.
        m_rig->feed(QStringLiteral("mapName"), QStringLiteral("河滩"));
        m_rig->feed(QStringLiteral("mapOut"),
                    QJsonArray{RoomRig::entry(QStringLiteral("悦来客栈"), QStringLiteral("cmd"),
                                              QStringLiteral("westup"))});
        // The west exit appears only in the new room, so waiting for it makes sure that the old
        // exits have been replaced before the keys are pressed.
        QTRY_VERIFY(m_view->named(QStringLiteral("西：悦来客栈")));
        // Two keys, one command: 8 meets the hidden north exit of the old room and must stay
        // silent, 4 finds the new west exit and sends "westup".
        QCOMPARE(m_rig->sentBy([&] {
            QTest::keyClick(m_view->window(), Qt::Key_8, Qt::KeypadModifier);
            QTest::keyClick(m_view->window(), Qt::Key_4, Qt::KeypadModifier);
        }),
                 QStringList{QStringLiteral("westup")});
    }

    void numpadTypesIntoAFocusedTextField()
    {
        QQuickItem *command = m_view->named(QStringLiteral("命令"));
        QVERIFY(command);
        command->forceActiveFocus();
        // Both halves matter: the compass must stay silent and, as the next check shows, the digit
        // must land in the field. A key that was merely lost would pass this one alone.
        QCOMPARE(m_rig->sentBy(
                     [&] { QTest::keyClick(m_view->window(), Qt::Key_8, Qt::KeypadModifier); }),
                 QStringList{});
        QCOMPARE(command->property("text").toString(), QStringLiteral("8"));
    }

    void numpadWaitsWhileTheRoomIsCovered_data()
    {
        QTest::addColumn<QString>("cover");
        QTest::newRow("alert") << "alert";
        QTest::newRow("popup page") << "popup";
    }
    void numpadWaitsWhileTheRoomIsCovered()
    {
        QFETCH(QString, cover);
        if (cover == QStringLiteral("alert"))
            m_rig->f.feed(
                frames::game(QStringLiteral("alert"),
                             QStringLiteral("{\"type\":\"4\",\"title\":\"你被点了穴道。\"}")));
        else
            m_rig->f.client->clientRoot()->infoMessage()->openSystemDetails(
                QStringLiteral("江湖告示"));
        // The close button marks the cover as open. Pressing 8 any earlier could still reach the
        // room and send "north".
        QTRY_VERIFY(m_view->named(QStringLiteral("关闭")));
        QCOMPARE(m_rig->sentBy(
                     [&] { QTest::keyClick(m_view->window(), Qt::Key_8, Qt::KeypadModifier); }),
                 QStringList{});
    }

    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << 0;
        QTest::newRow("Enter of the keypad") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void enterPressesTheFocusedButton()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QQuickItem *exit = m_view->named(QStringLiteral("西南：马厩"));
        QVERIFY(exit);
        // Focus is given with the reason a Tab press would carry, so the button is in the state
        // that a keyboard user would leave it in.
        exit->forceActiveFocus(Qt::TabFocusReason);
        QCOMPARE(m_rig->sentBy([&] {
            QTest::keyClick(m_view->window(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        }),
                 QStringList{QStringLiteral("southwest")});
    }

    void enterOnACheckableControl_data()
    {
        // "checked" is the state before the key and "checkedAfter" the one expected after it; the
        // click count is the same for every row.
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("checkedAfter");
        QTest::newRow("switch on") << QByteArray("Switch") << false << true;
        QTest::newRow("switch off") << QByteArray("Switch") << true << false;
        QTest::newRow("radio button on") << QByteArray("RadioButton") << false << true;
        // The checked one of an exclusive group stays checked, as under a tap.
        QTest::newRow("checked radio button") << QByteArray("RadioButton") << true << true;
    }
    void enterOnACheckableControl()
    {
        QFETCH(QByteArray, control);
        QFETCH(bool, checked);
        QFETCH(bool, checkedAfter);
        // The control beside it makes a radio button's group exclusive.
        const QString qml = QStringLiteral(R"(
import QtQuick
import QtQuick.Controls
ApplicationWindow {
    id: win
    property QtObject client
    property int clicks: 0
    visible: true
    width: 200
    height: 200
    Column {
        %1 { objectName: "control"; checked: %2; onClicked: ++win.clicks }
        %1 {}
    }
})")
                                .arg(QString::fromLatin1(control),
                                     checked ? QStringLiteral("true") : QStringLiteral("false"));
        // A second window beside the one from init(), sharing its client. Being local, it is gone
        // before cleanup() releases that client.
        MainWindowFixture view;
        QVERIFY(view.loadData(qml.toUtf8(), m_rig->f.client.get()));
        QQuickItem *item = view.window()->findChild<QQuickItem *>(QStringLiteral("control"));
        QVERIFY(item);
        // The window from init() was the active one, so the new window has to take over before it
        // can receive the key.
        view.window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(view.window()));
        item->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(view.window(), Qt::Key_Return);
        QCOMPARE(item->property("checked").toBool(), checkedAfter);
        // One click exactly, even for the radio button whose state does not change: the key has to
        // reach the control once, not be dropped and not count twice.
        QCOMPARE(view.window()->property("clicks").toInt(), 1);
    }

    void tabShowsTheFocusRingAndATapDoesNot()
    {
        QQuickItem *focused = nullptr;
        // Stops as soon as the wanted exit has the focus. The bound of 60 ends the walk if it
        // never does, and the comparison after the loop then fails with the name that was reached.
        for (int i = 0; i < 60 && accessibleName(focused) != QStringLiteral("北：青石大道"); ++i) {
            QTest::keyClick(m_view->window(), Qt::Key_Tab);
            focused = m_view->window()->activeFocusItem();
        }
        QCOMPARE(accessibleName(focused), QStringLiteral("北：青石大道"));
        QQuickItem *ring = focusRing();
        QVERIFY(ring);
        QVERIFY(ring->isVisible());
        QCOMPARE(ring->parentItem(), focused);
        // Centres are compared in scene coordinates because each item measures in its own. The
        // ring may be larger than the control as long as it sits evenly around it.
        QCOMPARE(ring->mapRectToScene(ring->boundingRect()).center(),
                 focused->mapRectToScene(focused->boundingRect()).center());
        m_view->grab(QStringLiteral("/tmp/focus-ring.png"));

        QQuickItem *exit = m_view->named(QStringLiteral("东：河滩"));
        QVERIFY(exit);
        // Focus given with the mouse reason stands for a tap: the focus moves to another exit, but
        // the ring must disappear.
        exit->forceActiveFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(!ring->isVisible());
    }

    void tabStaysOutOfACoveredPage()
    {
        m_rig->f.feed(
            frames::game(QStringLiteral("alert"),
                         QStringLiteral("{\"type\":\"4\",\"title\":\"你被点了穴道。\"}")));
        QTRY_VERIFY(m_view->named(QStringLiteral("关闭")));
        QStringList reached;
        // No early stop here: the names of all 40 stops are gathered, with an empty string where
        // nothing has the focus.
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(m_view->window(), Qt::Key_Tab);
            reached.append(accessibleName(m_view->window()->activeFocusItem()));
        }
        // Reaching the close button shows that Tab does move within the alert. Without this check
        // the next one would also pass if the focus never moved.
        QVERIFY2(reached.contains(QStringLiteral("关闭")), qPrintable(reached.join(u',')));
        QVERIFY2(!reached.contains(QStringLiteral("北：青石大道")), qPrintable(reached.join(u',')));
    }

private:
    QQuickItem *focusRing() const
    {
        for (QQuickItem *item : m_view->window()->findChildren<QQuickItem *>()) {
            // A type written in QML gets a class name with a generated suffix, so only the
            // beginning is compared. The first match is returned, or null when there is none.
            if (QByteArray(item->metaObject()->className()).startsWith("FocusRing"))
                return item;
        }
        return nullptr;
    }

    std::unique_ptr<RoomRig> m_rig;
    // Declared after the rig, so it is also destroyed before it.
    std::unique_ptr<MainWindowFixture> m_view;
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
