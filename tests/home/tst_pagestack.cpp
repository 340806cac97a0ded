// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/Home.h"
#include "support/ClientFixture.h"
#include "support/Frames.h"
#include "support/MainWindowFixture.h"
#include "support/QmlWarnings.h"
#include "support/WindowRig.h"
#include "ui/PopupLayer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(JianghuPlugin)

namespace {

const char *const oneTask =
    "[{'taskName':'送信','taskInfo':'把书信送到醉仙楼。','cmd':'task songxin'}]";
const char *const score = "{'items':[{'name':'臂力','value':12}]}";
const char *const goods = "{'items':[{'name':'金创药','cmd':'buy yao','money':50,'info':'止血'}]}";

} // namespace

// The panels, the popups and the back action in the real window, reached the way the player
// reaches them: by what is on screen, the top bar's back control and the Esc key.
class TestPageStack : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowRig> m_rig;
    ClientFixture *f = nullptr;
    MainWindowFixture *m_view = nullptr;

    home::Home *home() const { return f->client->home(); }
    // The visible controls of that name, labels left out.
    QList<QQuickItem *> controls(const QString &name) const
    {
        QList<QQuickItem *> items = m_view->itemsNamed(name);
        items.removeIf([](QQuickItem *item) { return !item->inherits("QQuickAbstractButton"); });
        return items;
    }
    // Waits for exactly one control of that name and taps it.
    bool tap(const QString &name)
    {
        if (!QTest::qWaitFor([&] { return controls(name).size() == 1; }, 3000)) {
            qWarning() << "expected one control" << name << "found" << controls(name).size();
            return false;
        }
        m_view->click(controls(name).first());
        return true;
    }
    void pressBack() { QTest::keyClick(m_view->window(), Qt::Key_Escape); }
    QStringList sent() { return f->sentSinceLastCheck(); }

private slots:
    void initTestCase() { MainWindowFixture::prepare(); }

    void init()
    {
        MainWindowFixture::Options options;
        options.clickAfterFrame = true;
        m_rig = std::make_unique<WindowRig>(options);
        QVERIFY(m_rig->start());
        f = &m_rig->f;
        m_view = &m_rig->view;
        m_view->window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_view->window()));
        // The start-up pages: the player has read them.
        m_rig->closePopups();
        f->enterHome();
        sent();
    }

    void cleanup()
    {
        m_rig.reset();
        QVERIFY_NO_QML_WARNINGS();
    }

    // A panel opened while another is shown is the one in front and takes the taps; back closes
    // it and shows the one below again.
    void lastOpenedPanelIsInFront()
    {
        f->feed(frames::game(QStringLiteral("new_task"), frames::json(oneTask)));
        QTRY_COMPARE(controls(QStringLiteral("送信")).size(), 1);
        f->feed(frames::game(QStringLiteral("newScore"), frames::json(score)));
        QTRY_VERIFY(controls(QStringLiteral("送信")).isEmpty());
        // One back control on screen, the top bar's.
        QCOMPARE(controls(QStringLiteral("返回")).size(), 1);
        m_view->grab(QStringLiteral("/tmp/pagestack-score-over-task.png"));
        QVERIFY(tap(QStringLiteral("背包")));
        QCOMPARE(sent(), QStringList{"newBag"});

        pressBack();
        QTRY_COMPARE(controls(QStringLiteral("送信")).size(), 1);
        QVERIFY(controls(QStringLiteral("背包")).isEmpty());
        QVERIFY(tap(QStringLiteral("返回")));
        QTRY_COMPARE(home()->front(), home()->homePage);
        QVERIFY(controls(QStringLiteral("送信")).isEmpty());
        // On the home page back has nothing to do, so it is not offered.
        QTRY_VERIFY(controls(QStringLiteral("返回")).isEmpty());
        QCOMPARE(sent(), QStringList());
    }

    // The equipment tab, then back, then the shop: the shop's tabs still send.
    void shopTabSendsAfterTheEquipmentTab()
    {
        f->feed(frames::game(QStringLiteral("newScore"), frames::json(score)));
        QVERIFY(tap(QStringLiteral("装备")));
        QCOMPARE(sent(), QStringList{"newEqu"});
        pressBack();
        QTRY_VERIFY(!home()->characterPanel->shown());
        f->feed(frames::game(QStringLiteral("new_shop"), frames::json(goods)));
        QVERIFY(tap(QStringLiteral("药铺")));
        QCOMPARE(sent(), QStringList{"new_shop type yaopu"});
        QTRY_VERIFY(controls(QStringLiteral("药铺")).first()->property("on").toBool());
    }

    // A panel opened from the room view closes back onto the room view, and back keeps working.
    void panelOverTheRoomViewClosesBackOntoIt()
    {
        f->feed(frames::game(QStringLiteral("enterMap")));
        f->feed(frames::game(QStringLiteral("mapName"), QStringLiteral("扬州广场")));
        QTRY_COMPARE(controls(QStringLiteral("扬州广场")).size(), 1);
        f->feed(frames::game(QStringLiteral("new_task"), frames::json(oneTask)));
        QTRY_VERIFY(controls(QStringLiteral("扬州广场")).isEmpty());
        QCOMPARE(sent(), (QStringList{"look", "combatcmd"}));

        // Back closes the panel before it asks to go home.
        QVERIFY(tap(QStringLiteral("返回")));
        QTRY_COMPARE(controls(QStringLiteral("扬州广场")).size(), 1);
        QVERIFY(controls(QStringLiteral("送信")).isEmpty());
        QVERIFY(!home()->homePage->shown());
        QCOMPARE(sent(), QStringList());
        m_view->grab(QStringLiteral("/tmp/pagestack-room-after-task.png"));

        pressBack();
        QCOMPARE(sent(), QStringList{"returnHome"});
        f->feed(frames::game(QStringLiteral("returnHome")));
        QTRY_COMPARE(home()->front(), home()->homePage);
    }

    // However a panel came while the room was in front, back (either way) lands on the room.
    void backFromAPanelOverTheRoomLandsOnTheRoom_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("shows");
        QTest::addColumn<bool>("byKey");
        const struct
        {
            const char *name;
            QString frame;
            QString shows;
        } panels[] = {
            {"shop", frames::game(QStringLiteral("new_shop"), frames::json(goods)), "金创药"},
            {"tasks", frames::game(QStringLiteral("new_task"), frames::json(oneTask)), "送信"},
            {"attributes", frames::game(QStringLiteral("newScore"), frames::json(score)),
             "臂力：12"},
            {"sects",
             frames::game(
                 QStringLiteral("new_martialArt"),
                 frames::json("[{'name':'丐帮','info':'天下第一大帮','cmd':'sect gaibang'}]")),
             "丐帮"},
        };
        for (const auto &panel : panels) {
            QTest::addRow("%s, the back control", panel.name)
                << panel.frame << panel.shows << false;
            QTest::addRow("%s, Esc", panel.name) << panel.frame << panel.shows << true;
        }
        // The room's own button for the bag opens the attributes panel at its bag tab.
        QTest::addRow("bag from the room's button") << QString() << "装备" << false;
    }
    void backFromAPanelOverTheRoomLandsOnTheRoom()
    {
        QFETCH(QString, frame);
        QFETCH(QString, shows);
        QFETCH(bool, byKey);
        f->feed(frames::game(QStringLiteral("enterMap")));
        f->feed(frames::game(QStringLiteral("mapName"), QStringLiteral("杂货铺")));
        QTRY_COMPARE(controls(QStringLiteral("杂货铺")).size(), 1);
        sent();
        if (frame.isEmpty()) {
            QVERIFY(tap(QStringLiteral("背包")));
            QCOMPARE(sent(), QStringList{"newBag"});
        } else {
            f->feed(frame);
        }
        QTRY_VERIFY(!m_view->itemsNamed(shows).isEmpty());
        sent();

        if (byKey)
            pressBack();
        else
            QVERIFY(tap(QStringLiteral("返回")));
        QTRY_COMPARE(home()->front(), home()->roomView);
        QTRY_COMPARE(controls(QStringLiteral("杂货铺")).size(), 1);
        QVERIFY(m_view->itemsNamed(shows).isEmpty());
        QVERIFY(!home()->homePage->shown());
        QCOMPARE(sent(), QStringList());
    }

    // Esc closes the topmost popup first and only then acts on the home shell.
    void backClosesTheTopmostPopupFirst()
    {
        f->feed(frames::game(QStringLiteral("enterMap")));
        f->feed(frames::game(QStringLiteral("mapOtherOut"),
                             frames::json("[{'name':'上楼','cmd':'up'}]")));
        QVERIFY(tap(QStringLiteral("其他出口")));
        f->feed(frames::game(QStringLiteral("new_map"),
                             frames::json("[{'status':1,'name':'扬州','cmd':'goto yangzhou'}]")));
        f->feed(frames::game(QStringLiteral("alert"),
                             frames::json("{'type':'4','title':'小心脚下。'}")));
        QVERIFY(tap(QStringLiteral("设置")));
        QTRY_COMPARE(f->popupKinds(), QStringList{"settings"});
        sent();

        pressBack();
        QTRY_VERIFY(f->popupKinds().isEmpty());
        QTRY_VERIFY(m_view->named(QStringLiteral("小心脚下。")));
        pressBack();
        QTRY_VERIFY(!m_view->named(QStringLiteral("小心脚下。")));
        // The map's places are drawn by the map and read as its parts.
        QVERIFY(m_view->elementNamed(QStringLiteral("扬州")));
        pressBack();
        QTRY_VERIFY(m_view->elementsNamed(QStringLiteral("扬州")).isEmpty());
        QTRY_COMPARE(controls(QStringLiteral("上楼")).size(), 1);
        pressBack();
        QTRY_VERIFY(controls(QStringLiteral("上楼")).isEmpty());
        QCOMPARE(sent(), QStringList());
        pressBack();
        QCOMPARE(sent(), QStringList{"returnHome"});
    }
};

QTEST_MAIN(TestPageStack)
#include "tst_pagestack.moc"
