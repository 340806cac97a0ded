// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/Home.h"
#include "panels/CharacterPanel.h"
#include "panels/PanelFrames.h"
#include "panels/TaskPanel.h"
#include "support/Frames.h"
#include "support/MainWindowFixture.h"
#include "support/QmlWarnings.h"
#include "support/WindowRig.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Shows panels in a real window by feeding the client server frames, then clicks the Qt Quick
// items they produce and checks which commands go out. Every test gets a fresh rig from init,
// already on the home page with no popup open, and cleanup takes the rig down again. The helpers
// below the tests look up items: view finds a page by object name, controlsNamed filters matches
// by name, and clickNamed waits for a single match and clicks it. Item changes are awaited with
// the QTRY macros, while a sent command is compared straight after its click.
Q_IMPORT_QML_PLUGIN(JianghuPlugin)

using panels::frame;
using panels::json;

// The panels in the real window: what the player sees and taps reaches the scene.
class TestPanelViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MainWindowFixture::prepare(); }

    void init()
    {
        MainWindowFixture::Options options;
        options.size = QSize(390, 844);
        m_rig = std::make_unique<WindowRig>(options);
        QVERIFY(m_rig->start());
        m_fixture = &m_rig->f;
        m_view = &m_rig->view;
        m_window = m_view->window();
        m_fixture->enterHome();
        // The start-up page covers the screen until it is closed.
        QVERIFY(clickNamed(m_window->contentItem(), QStringLiteral("关闭")));
        QTRY_VERIFY(m_fixture->popupKinds().isEmpty());
    }

    void cleanup()
    {
        // The rig goes first, so warnings raised while the window and its items are destroyed are
        // there for the check after it.
        m_rig.reset();
        QVERIFY_NO_QML_WARNINGS();
    }

    void characterPanelTabs()
    {
        home::Home *home = m_fixture->client->home();
        // Values come as strings, numbers and null in one list; the null of 根骨 is expected on
        // screen as 根骨：0.
        m_fixture->feed(frame(QStringLiteral("newScore"),
                              json("{'items':[{'name':'姓名','value':'令狐冲'},"
                                   "{'name':'门派','value':'华山派'},"
                                   "{'name':'臂力','value':24,'explain':'臂力决定你的攻击力。'},"
                                   "{'name':'悟性','value':30},{'name':'根骨','value':null},"
                                   "{'name':'身法','value':13},{'name':'年龄','value':'18'},"
                                   "{'name':'潜能','value':1200}]}")));
        QQuickItem *panel = view("attributesView");
        QTRY_VERIFY(panel->isVisible());
        QTRY_COMPARE(m_view->itemsNamed(QStringLiteral("根骨：0"), panel).size(), 1);
        QCOMPARE(m_view->itemsNamed(QStringLiteral("根骨：0"), panel)
                     .first()
                     ->property("textFormat")
                     .toInt(),
                 int(Qt::PlainText));
        // Only the explained attribute has its explanation button.
        QCOMPARE(controlsNamed(panel, QStringLiteral("说明")).size(), 1);
        grab("attributes");

        QVERIFY(clickNamed(panel, QStringLiteral("说明")));
        QTRY_COMPARE(m_fixture->popupKinds(), QStringList{QStringLiteral("systemDetails")});
        QTRY_COMPARE(m_view->itemsNamed(QStringLiteral("臂力决定你的攻击力。")).size(), 1);
        QVERIFY(clickNamed(m_window->contentItem(), QStringLiteral("关闭")));
        QTRY_VERIFY(m_fixture->popupKinds().isEmpty());
        // An explanation also closes on a tap beside it, and not on one on its text.
        QVERIFY(clickNamed(panel, QStringLiteral("说明")));
        // Declared outside the macro, whose expression runs again on each try. value(0) yields
        // null for an empty list, so the wait goes on until the text item exists.
        QQuickItem *explanation = nullptr;
        QTRY_VERIFY(
            (explanation = m_view->itemsNamed(QStringLiteral("臂力决定你的攻击力。")).value(0)));
        QVERIFY(MainWindowFixture::settle(m_window));
        m_view->click(explanation);
        // The popup must still be open, and a QTRY check would pass at once without giving a wrong
        // close time to happen. The fixed wait gives it 50 ms.
        QTest::qWait(50);
        QCOMPARE(m_fixture->popupKinds(), QStringList{QStringLiteral("systemDetails")});
        // In a window 844 high this is the point (4, 422), at the left edge and half-way down,
        // beside the explanation.
        QTest::mouseClick(m_window, Qt::LeftButton, {}, QPoint(4, m_window->height() / 2));
        QTRY_VERIFY(m_fixture->popupKinds().isEmpty());

        // The mark is taken just before the click, so sentSince returns that click's commands and
        // none from earlier steps.
        int from = panels::mark(*m_fixture);
        QVERIFY(clickNamed(panel, QStringLiteral("背包")));
        QCOMPARE(panels::sentSince(*m_fixture, from), QStringList{QStringLiteral("newBag")});
        m_fixture->feed(
            frame(QStringLiteral("newBag"),
                  json("{'money':'三两白银','items':[{'name':'长剑','cmd':'wield sword'},"
                       "{'name':'干粮','cmd':'eat liang'},{'name':'水袋','cmd':'drink'},"
                       "{'name':'火折','cmd':'use fire'}]}")));
        // Waiting for the sword first lets the two checks after it read the finished tab: the
        // attribute rows are gone and the money has its label.
        QTRY_COMPARE(controlsNamed(panel, QStringLiteral("长剑")).size(), 1);
        QCOMPARE(m_view->itemsNamed(QStringLiteral("根骨：0"), panel).size(), 0);
        QCOMPARE(m_view->itemsNamed(QStringLiteral("银两：三两白银"), panel).size(), 1);
        grab("bag");
        from = panels::mark(*m_fixture);
        QVERIFY(clickNamed(panel, QStringLiteral("长剑")));
        QCOMPARE(panels::sentSince(*m_fixture, from), QStringList{QStringLiteral("wield sword")});

        from = panels::mark(*m_fixture);
        QVERIFY(clickNamed(panel, QStringLiteral("装备")));
        QCOMPARE(panels::sentSince(*m_fixture, from), QStringList{QStringLiteral("newEqu")});
        // Equipment entries carry their command in cmds, where bag entries use cmd, and the tap
        // must send it just the same.
        m_fixture->feed(
            frame(QStringLiteral("newEqu"),
                  json("{'text':'你身上穿戴着以下装备，点一下即可卸下。','items':["
                       "{'name':'武器','info':'一柄青钢长剑','cmds':'unwield sword'},"
                       "{'name':'衣服','info':'粗布衣衫，洗得发白','cmds':'remove cloth'}]}")));
        QTRY_COMPARE(controlsNamed(panel, QStringLiteral("武器")).size(), 1);
        grab("equipment");
        from = panels::mark(*m_fixture);
        QVERIFY(clickNamed(panel, QStringLiteral("衣服")));
        QCOMPARE(panels::sentSince(*m_fixture, from), QStringList{QStringLiteral("remove cloth")});

        QVERIFY(clickNamed(m_window->contentItem(), QStringLiteral("返回")));
        QTRY_VERIFY(!panel->isVisible());
        // The panel's item and the home model are checked apart: the first is what is drawn, the
        // second is what home holds to be open.
        QVERIFY(!home->characterPanel->shown());
        QVERIFY(home->homePage->shown());
    }

    void taskList()
    {
        home::Home *home = m_fixture->client->home();
        // The data is a bare array here, not an object with an items member as for the bag.
        m_fixture->feed(
            frame(QStringLiteral("new_task"),
                  json("[{'taskName':'送信','taskInfo':'把岳掌门的书信送到扬州醉仙楼。',"
                       "'cmd':'task songxin'},"
                       "{'taskName':'<b>除害</b>','taskInfo':'后山有恶狼出没。',"
                       "'cmd':'task chuhai'}]")));
        QQuickItem *panel = view("tasksView");
        QTRY_VERIFY(panel->isVisible());
        // Server text stays plain: the markup is shown as typed.
        QTRY_VERIFY(!m_view->itemsNamed(QStringLiteral("<b>除害</b>"), panel).isEmpty());
        bool plain = false;
        for (QQuickItem *item : m_view->itemsNamed(QStringLiteral("<b>除害</b>"), panel))
            plain = plain || item->property("textFormat").toInt() == int(Qt::PlainText);
        QVERIFY(plain);
        grab("tasks");

        const int from = panels::mark(*m_fixture);
        QVERIFY(clickNamed(panel, QStringLiteral("送信")));
        QCOMPARE(panels::sentSince(*m_fixture, from), QStringList{QStringLiteral("task songxin")});
        QVERIFY(clickNamed(m_window->contentItem(), QStringLiteral("返回")));
        QTRY_VERIFY(!panel->isVisible());
        QVERIFY(home->homePage->shown());
    }

    void sectListAndDetails()
    {
        home::Home *home = m_fixture->client->home();
        m_fixture->feed(frame(
            QStringLiteral("new_martialArt"),
            json("[{'name':'华山派','info':'五岳剑派之一，以剑法见长。','cmd':'look huashan'},"
                 "{'name':'少林派','info':'天下武功出少林。','cmd':'look shaolin'},"
                 "{'name':'武当派','info':'以柔克刚，太极为宗。','cmd':'look wudang'}]")));
        QQuickItem *list = view("sectListView");
        QTRY_VERIFY(list->isVisible());
        QTRY_COMPARE(controlsNamed(list, QStringLiteral("少林派")).size(), 1);
        grab("sects");
        int from = panels::mark(*m_fixture);
        QVERIFY(clickNamed(list, QStringLiteral("华山派")));
        QCOMPARE(panels::sentSince(*m_fixture, from), QStringList{QStringLiteral("look huashan")});

        // Opening the details does not hide the list by itself, so this message has to come for
        // the list to be gone further down.
        m_fixture->feed(frames::game(QStringLiteral("close_f1")));
        m_fixture->feed(frame(
            QStringLiteral("new_martialArt_f2"),
            json("{'name':'华山派','info':'华山派为五岳剑派之一，门下弟子以剑法见长，"
                 "掌门岳不群人称君子剑。',"
                 "'buttons':[{'name':'拜师','cmd':'bai yue'},"
                 "{'name':'门派任务','cmd':'task huashan'},{'name':'离开','cmd':'leave'}],"
                 "'npcs':[{'name':'岳不群','cmd':'look yue'},"
                 "{'name':'宁中则','cmd':'look ning'},{'name':'令狐冲','cmd':'look linghu'}]}")));
        QQuickItem *details = view("sectDetailsView");
        QTRY_VERIFY(details->isVisible());
        QTRY_VERIFY(!list->isVisible());
        QTRY_COMPARE(controlsNamed(details, QStringLiteral("岳不群")).size(), 1);
        grab("sect-details");
        // One mark spans both clicks, so the comparison also fixes the order: the person's
        // command, then the button's.
        from = panels::mark(*m_fixture);
        QVERIFY(clickNamed(details, QStringLiteral("岳不群")));
        QVERIFY(clickNamed(details, QStringLiteral("拜师")));
        QCOMPARE(panels::sentSince(*m_fixture, from),
                 (QStringList{QStringLiteral("look yue"), QStringLiteral("bai yue")}));

        QVERIFY(clickNamed(m_window->contentItem(), QStringLiteral("返回")));
        QTRY_VERIFY(!details->isVisible());
        QVERIFY(home->homePage->shown());
    }

private:
    // The items named name below root, without the labels, which name themselves by their text.
    QList<QQuickItem *> controlsNamed(QQuickItem *root, const QString &name) const
    {
        QList<QQuickItem *> found = m_view->itemsNamed(name, root);
        // A button and the label inside it can share a name, and counting both would break the
        // checks for exactly one. inherits compares class names through the meta-object, so
        // subclasses of QQuickText go too.
        found.removeIf([](QQuickItem *item) { return item->inherits("QQuickText"); });
        return found;
    }

    // Looks once and does not wait, so the page item must exist before it is shown. A missing one
    // ends the run through qFatal, so callers need not test for null.
    QQuickItem *view(const char *name) const
    {
        QQuickItem *found = findItem(m_window->contentItem(), QLatin1String(name));
        if (!found)
            qFatal("no view %s", name);
        return found;
    }
    static QQuickItem *findItem(QQuickItem *root, QLatin1String name)
    {
        if (root->objectName() == name)
            return root;
        for (QQuickItem *child : root->childItems()) {
            if (QQuickItem *found = findItem(child, name))
                return found;
        }
        return nullptr;
    }

    // Waits up to 3 seconds for exactly one control; none or several both end in a warning and
    // false, which callers pass to QVERIFY. An ambiguous name is thus a failure and not a click on
    // whichever comes first.
    bool clickNamed(QQuickItem *root, const QString &name)
    {
        QList<QQuickItem *> found;
        const auto controls = [&] { return (found = controlsNamed(root, name)).size() == 1; };
        if (!QTest::qWaitFor(controls, 3000)) {
            qWarning() << "expected one" << name << "found" << found.size();
            return false;
        }
        m_view->click(found.first());
        return true;
    }

    void grab(const char *name)
    {
        QTest::qWait(50);
        m_view->grab(QStringLiteral("/tmp/panel-%1.png").arg(QLatin1String(name)));
    }

    // Owns the rig that the pointers below are taken from, so they may be used from init until
    // cleanup resets it, and not after.
    std::unique_ptr<WindowRig> m_rig;
    ClientFixture *m_fixture = nullptr;
    MainWindowFixture *m_view = nullptr;
    QQuickWindow *m_window = nullptr;
};

// The class with Q_OBJECT lives in this .cpp, so its moc output has to be included here, after the
// class.
QTEST_MAIN(TestPanelViews)
#include "tst_panelviews.moc"
