// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/Home.h"
#include "support/ClientFixture.h"
#include "support/Frames.h"
#include "support/MainWindowFixture.h"
#include "support/QmlWarnings.h"
#include "support/TestData.h"
#include "support/WindowRig.h"
#include "ui/PopupLayer.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// A statically linked QML plugin has to be referenced from the executable; without this the linker
// may drop it and its QML module would not be found.
Q_IMPORT_QML_PLUGIN(JianghuPlugin)

namespace {

// Both frames are built during static initialisation, before main() creates the application
// object, so the helpers called here must work without one.
const QString hpFrame =
    frames::game(QStringLiteral("hp"), testdata::json(QStringLiteral("frames/hp-over-max.json")));

const QString navigationFrame =
    frames::game(QStringLiteral("new_navigation"),
                 testdata::json(QStringLiteral("frames/home-navigation.json")));

} // namespace

// The home interface drawn by the real window: what the player sees and taps reaches the scene.
class TestHomeViews : public QObject
{
    Q_OBJECT

    void grab(const QString &name)
    {
        // Keeps the event loop running for a moment so that pending layout and painting reach the
        // image.
        QTest::qWait(50);
        m_view->grab(QStringLiteral("/tmp/homeviews-%1.png").arg(name));
    }

    QList<QQuickItem *> named(const QString &name) { return m_view->itemsNamed(name); }

    void pressBack(bool autoRepeat)
    {
        // QTest::keyPress() offers no auto-repeat argument, so the key event is handed in at this
        // lower level, where a held key can be imitated.
        qt_handleKeyEvent(m_window, QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(),
                          autoRepeat);
    }
    void releaseBack()
    {
        qt_handleKeyEvent(m_window, QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    }

private slots:
    void initTestCase() { MainWindowFixture::prepare(); }

    void init()
    {
        m_rig = std::make_unique<WindowRig>();
        QVERIFY(m_rig->start());
        m_fixture = &m_rig->f;
        m_view = &m_rig->view;
        m_window = m_view->window();
        // Key events need an active window, so the back key tests depend on this wait.
        m_window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_window));

        // The start-up pages sit over everything; the player has read them.
        m_rig->closePopups();
        m_fixture->enterHome();
        QVERIFY(m_fixture->server.waitForFrames(0, 1));
        QCOMPARE(m_fixture->sent(), QStringList{"mycmds"});
        m_fixture->feed(navigationFrame);
        m_fixture->feed(hpFrame);
    }

    void cleanup()
    {
        // The rig goes first so that warnings raised during its teardown are checked too.
        // m_fixture and m_view point into it and must not be used until init() sets them again.
        m_rig.reset();
        QVERIFY_NO_QML_WARNINGS();
    }

    void homePageShowsTheBarAndTheCharacter()
    {
        QTRY_COMPARE(named(QStringLiteral("闯荡江湖")).size(), 1);
        // Server text is drawn as typed, never as markup.
        QCOMPARE(named(QStringLiteral("<b>林平之</b>")).size(), 1);
        QCOMPARE(named(QStringLiteral("【初入江湖】")).size(), 1);
        QCOMPARE(named(QStringLiteral("内力 120/200")).size(), 1);
        grab(QStringLiteral("home"));

        // Over the maximum: the scene keeps 1.5 x full, the drawing stops at the track.
        const QList<QQuickItem *> hp = named(QStringLiteral("气血 150/100"));
        QCOMPARE(hp.size(), 1);
        // Looks for a visible part exactly as wide as the bar. Only items that have a "radius"
        // property count, which leaves out plain items and text that might happen to span the bar.
        bool drawnFull = false;
        for (QQuickItem *part : hp.first()->childItems())
            drawnFull = drawnFull || (part->isVisible() && part->width() == hp.first()->width() &&
                                      part->property("radius").isValid());
        QVERIFY(drawnFull);
        for (QQuickItem *part : hp.first()->childItems())
            QVERIFY(part->width() <= hp.first()->width());

        // mark() is taken before the click so that start-up frames such as "mycmds" stay out of
        // the comparison.
        const int before = m_fixture->mark();
        m_view->click(named(QStringLiteral("技能")).first());
        QCOMPARE(m_fixture->sentSince(before), QStringList{"skills"});
    }

    // The hidden home card lays nothing out; shown again, it draws the latest "hp".
    // A bar names its numbers only for assistive technology: without it an "hp" builds no name.
    void barsNameTheirNumbersOnlyForAssistiveTech()
    {
        QTRY_COMPARE(named(QStringLiteral("气血 150/100")).size(), 1);
        const qsizetype captions = named(QStringLiteral("气血")).size();
        m_view->setAlwaysNaming(false);
        QCOMPARE(named(QStringLiteral("气血 150/100")).size(), 0);
        // The bar keeps what it measures as its name.
        QCOMPARE(named(QStringLiteral("气血")).size(), captions + 1);
        // The numbers are still drawn on the bar.
        QCOMPARE(named(QStringLiteral("150/100")).size(), 1);
        m_view->setAlwaysNaming(true);
        QCOMPARE(named(QStringLiteral("气血 150/100")).size(), 1);
    }

    // The hidden home card lays nothing out; shown again, it draws the latest "hp".
    void homeCardShowsWhatChangedWhileHidden()
    {
        m_fixture->feed(frames::game(QStringLiteral("enterMap")));
        QTRY_COMPARE(named(QStringLiteral("切换")).size(), 1);
        QString changed = hpFrame;
        // The replacements run on the raw frame text and hit every occurrence, so a value added to
        // the test data that contains "150" or "1200" would change as well.
        changed.replace(QStringLiteral("林平之"), QStringLiteral("岳灵珊"))
            .replace(QStringLiteral("初入江湖"), QStringLiteral("华山弟子"))
            .replace(QStringLiteral("1200"), QStringLiteral("1300"))
            .replace(QStringLiteral("150"), QStringLiteral("50"));
        m_fixture->feed(changed);

        m_fixture->feed(frames::game(QStringLiteral("returnHome")));
        QTRY_COMPARE(named(QStringLiteral("闯荡江湖")).size(), 1);
        QCOMPARE(named(QStringLiteral("<b>岳灵珊</b>")).size(), 1);
        QCOMPARE(named(QStringLiteral("【华山弟子】")).size(), 1);
        QCOMPARE(named(QStringLiteral("江湖历练 1300 点")).size(), 1);
        // The bar and the text drawn on it.
        QCOMPARE(named(QStringLiteral("气血 50/100")).size(), 1);
        QCOMPARE(named(QStringLiteral("50/100")).size(), 1);
        QCOMPARE(named(QStringLiteral("<b>林平之</b>")).size(), 0);
    }

    void backControlAndKeyInTheRoomView()
    {
        // Nothing happens on the home page, and no back control is offered there.
        int before = m_fixture->mark();
        QVERIFY(named(QStringLiteral("返回")).isEmpty());
        pressBack(false);
        releaseBack();
        QCOMPARE(m_fixture->sentSince(before), QStringList());

        m_fixture->feed(frames::game(QStringLiteral("enterMap")));
        m_fixture->feed(hpFrame);
        QTRY_COMPARE(named(QStringLiteral("切换")).size(), 1);
        grab(QStringLiteral("room"));
        QTRY_COMPARE(named(QStringLiteral("气血 150/100")).size(), 1);

        before = m_fixture->mark();
        QTRY_COMPARE(named(QStringLiteral("返回")).size(), 1);
        m_view->click(named(QStringLiteral("返回")).first());
        QCOMPARE(m_fixture->sentSince(before), QStringList{"returnHome"});

        // A held key repeats its press; the back action runs once per press.
        before = m_fixture->mark();
        pressBack(false);
        pressBack(true);
        pressBack(true);
        releaseBack();
        pressBack(false);
        releaseBack();
        QCOMPARE(m_fixture->sentSince(before), (QStringList{"returnHome", "returnHome"}));

        m_fixture->feed(frames::game(QStringLiteral("returnHome")));
        QTRY_COMPARE(named(QStringLiteral("切换")).size(), 0);
        QTRY_COMPARE(named(QStringLiteral("闯荡江湖")).size(), 1);
    }

    void panelOverTheHomePageAndSettings()
    {
        home::Home *home = m_fixture->client->home();
        home->homePage->hide();
        home->shopPanel->show();
        QTRY_COMPARE(named(QStringLiteral("闯荡江湖")).size(), 0);
        grab(QStringLiteral("panel"));
        m_view->click(named(QStringLiteral("返回")).first());
        QTRY_VERIFY(!home->shopPanel->shown());
        QVERIFY(home->homePage->shown());

        m_view->click(named(QStringLiteral("设置")).first());
        QTRY_COMPARE(m_fixture->popupKinds(), QStringList{QStringLiteral("settings")});
    }

private:
    std::unique_ptr<WindowRig> m_rig;
    ClientFixture *m_fixture = nullptr;
    MainWindowFixture *m_view = nullptr;
    QQuickWindow *m_window = nullptr;
};

QTEST_MAIN(TestHomeViews)
#include "tst_homeviews.moc"
