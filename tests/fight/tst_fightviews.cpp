// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ClientRoot.h"
#include "core/InfoMessage.h"
#include "core/Preferences.h"
#include "fight/Fighters.h"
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
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Drives the battle and settings pages in a real window. Server frames go in through the fixture,
// items are then looked up by their visible text, and clicks are judged by the command sent, the
// page that goes away or the popup that opens. Every test starts from a fresh rig with home
// entered and the start-up page closed. Battle tests set fight_plane to 1 before they feed
// fight_start, then give the fighters and the skills. Results that arrive later are polled with
// the QTRY macros, and plain checks follow once the page is known to be up.
Q_IMPORT_QML_PLUGIN(JianghuPlugin)

using fighters::fighter;
using fighters::skill;

namespace {

// Searches depth first, testing a child before that child's own descendants; root itself is not
// tested. A declared property counts whatever its value, so a fraction of 0 would still match.
// Returns null when nothing below root has the property.
QQuickItem *childWith(QQuickItem *root, const char *property)
{
    for (QQuickItem *child : root->childItems()) {
        if (child->property(property).isValid())
            return child;
        if (QQuickItem *found = childWith(child, property))
            return found;
    }
    return nullptr;
}

} // namespace

// The battle and settings pages in the real window.
class TestFightViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MainWindowFixture::prepare(); }

    // The three raw pointers are shortcuts into the new rig, so they are set again for each test.
    // If a check fails here, Qt Test does not run the test function.
    void init()
    {
        m_rig = std::make_unique<WindowRig>();
        QVERIFY(m_rig->start());
        m_fixture = &m_rig->f;
        m_view = &m_rig->view;
        m_window = m_view->window();
        m_fixture->enterHome();
        // Out of the way: the start-up page.
        m_rig->closePopups();
    }

    void cleanup()
    {
        // The rig is destroyed before the check, so that warnings raised while the window goes
        // down can still count.
        m_rig.reset();
        QVERIFY_NO_QML_WARNINGS();
    }

    void battlePageShowsTheFight()
    {
        // Has to precede fight_start: with 1 the fight opens on its own page, not in the inline
        // panels.
        m_fixture->preferences->setInt(QStringLiteral("fight_plane"), 1);
        m_fixture->feed(frames::game(QStringLiteral("fight_start")));
        // Each fighter's three number pairs are current and maximum 气血, 内力 and 精神. The player's
        // 96, 120, 45, 60, 64, 80 is therefore drawn as 气血 96/120, 内力 45/60 and 精神 64/80. The
        // second bandit has 150 of 100 to go past a full bar.
        m_fixture->feed(frames::game(
            QStringLiteral("fight_object"),
            QJsonArray{
                fighter(1, QStringLiteral("a"), QStringLiteral("山贼"), 85, 120, 20, 60, 30, 80),
                fighter(1, QStringLiteral("b"), QStringLiteral("山贼头目"), 150, 100, 0, 0, 70, 80),
                fighter(0, QStringLiteral("me"), QStringLiteral("你"), 96, 120, 45, 60, 64, 80)}));
        m_fixture->feed(frames::game(
            QStringLiteral("fight_skill"),
            QJsonArray{skill(QStringLiteral("罗汉拳"), QStringLiteral("perform luohan")),
                       skill(QStringLiteral("韦陀掌"), QStringLiteral("perform weituo")),
                       skill(QStringLiteral("逃跑"), QStringLiteral("escape"))}));
        // Rounds 1 to 24 go in ahead of the line with tags, which makes that line the newest of
        // 25.
        for (int i = 1; i <= 24; ++i)
            m_fixture->feed(
                frames::text(QStringLiteral("第%1回合：你一拳打在山贼的胸口。").arg(i)));
        const QString markup = QStringLiteral("<b>山贼</b>大喝一声，挥刀砍来！");
        m_fixture->feed(frames::text(markup));

        QQuickItem *root = m_window->contentItem();
        // Polled because the page is built after the frames are fed. Once this text is there, the
        // others can be compared at once.
        QTRY_COMPARE(m_view->itemsNamed(QStringLiteral("气血 85/120"), root).size(), 1);
        QCOMPARE(m_view->itemsNamed(QStringLiteral("内力 45/60"), root).size(), 1);
        // Drawn clamped to the track; the scene keeps the longer bar.
        QQuickItem *over = m_view->itemsNamed(QStringLiteral("气血 150/100"), root).value(0);
        // value(0) gives null on an empty list, so a missing item is reported here instead of
        // crashing the test.
        QVERIFY(over);
        QQuickItem *overBar = childWith(over, "fraction");
        QVERIFY(overBar);
        // 150/100 would be 1.5; the fraction handed to the bar stops at 1.0 while the text beside
        // it keeps the real numbers.
        QCOMPARE(overBar->property("fraction").toReal(), 1.0);

        // The newest line shows after the delayed scroll, as plain text.
        QQuickItem *log = m_view->itemsNamed(QStringLiteral("战斗记录"), root).value(0);
        QVERIFY(log);
        QTRY_VERIFY(log->property("atYEnd").toBool());
        QList<QQuickItem *> newest;
        // The assignment is inside the macro, so each retry searches again and newest holds the
        // items of the try that succeeded. The search starts at the log, so a match elsewhere on
        // the page would not count.
        QTRY_COMPARE((newest = m_view->itemsNamed(markup, log)).size(), 1);
        // As plain text the bold tags sent by the server appear as characters and format nothing.
        QCOMPARE(newest.first()->property("textFormat").toInt(), int(Qt::PlainText));

        // The grab completes on a later frame. Until then the image is null, and the shared
        // pointer keeps the result alive.
        QSharedPointer<QQuickItemGrabResult> shot = root->grabToImage();
        QTRY_VERIFY(!shot->image().isNull());
        shot->saveToFile(QStringLiteral("/tmp/battle-page.png"));

        // Layout has to come to rest before the button is looked up and clicked, or the click
        // could land where the button used to be.
        QVERIFY(MainWindowFixture::settle(m_window));
        const QList<QQuickItem *> skillButtons = m_view->itemsNamed(QStringLiteral("罗汉拳"), root);
        QCOMPARE(skillButtons.size(), 1);
        m_view->click(skillButtons.first());
        // What goes out is the skill's command, not the label on its button.
        QTRY_VERIFY(m_fixture->sent().contains(QStringLiteral("perform luohan")));

        const QList<QQuickItem *> close = m_view->itemsNamed(QStringLiteral("关闭"), root);
        QCOMPARE(close.size(), 1);
        m_view->click(close.first());
        QTRY_VERIFY(m_fixture->client->home()->battlePage.isNull());
    }

    // Sideways the log stands beside the two sides: the player's own bars are all in view.
    void sidewaysLogCoversNoFighter()
    {
        // Resized before the fight starts, so the battle page is opened in the sideways shape.
        m_window->resize(844, 390);
        startOneOnOne(85);
        for (int i = 1; i <= 12; ++i)
            m_fixture->feed(
                frames::text(QStringLiteral("第%1回合：你一拳打在山贼的胸口。").arg(i)));
        QQuickItem *root = m_window->contentItem();
        QTRY_COMPARE(m_view->itemsNamed(QStringLiteral("精神 64/80"), root).size(), 1);
        QVERIFY(MainWindowFixture::settle(m_window));
        QQuickItem *log = m_view->itemsNamed(QStringLiteral("战斗记录"), root).value(0);
        QVERIFY(log);
        // Both the log and the bars are mapped to scene coordinates; their own x and y are
        // relative to different parents and could not be compared.
        const QRectF logBox = log->mapRectToScene(QRectF(0, 0, log->width(), log->height()));
        const QRectF window(0, 0, m_window->width(), m_window->height());
        for (const char *bar : {"气血 96/120", "内力 45/60", "精神 64/80"}) {
            QQuickItem *item = m_view->itemsNamed(QString::fromUtf8(bar), root).value(0);
            QVERIFY2(item, bar);
            const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            // Touching the window's edge is allowed, but an item with no width or height fails,
            // since QRectF never counts an empty rectangle as contained.
            QVERIFY2(window.contains(box), bar);
            // Only a shared area counts as covering; a bar that merely touches the log's edge
            // passes.
            QVERIFY2(!box.intersects(logBox), bar);
        }
        QSharedPointer<QQuickItemGrabResult> shot = root->grabToImage();
        QTRY_VERIFY(!shot->image().isNull());
        shot->saveToFile(QStringLiteral("/tmp/battle-sideways.png"));
    }

    void endedFightShowsItsEndAndLeave()
    {
        startOneOnOne(0);
        // Fed before fight_end, so the line has to survive the change to the ended page.
        m_fixture->feed(frames::text(QStringLiteral("山贼倒在地上，一动不动了。")));
        m_fixture->feed(frames::game(QStringLiteral("fight_end")));

        QQuickItem *root = m_window->contentItem();
        QList<QQuickItem *> leave;
        QTRY_COMPARE((leave = m_view->itemsNamed(QStringLiteral("离开"), root)).size(), 1);
        QCOMPARE(m_view->itemsNamed(QStringLiteral("战斗结束"), root).size(), 1);
        // The last lines stay readable on the page itself.
        QQuickItem *log = m_view->itemsNamed(QStringLiteral("战斗记录"), root).value(0);
        QVERIFY(log);
        QTRY_COMPARE(m_view->itemsNamed(QStringLiteral("山贼倒在地上，一动不动了。"), log).size(),
                     1);
        // The moves are gone with the fight.
        QCOMPARE(m_view->itemsNamed(QStringLiteral("罗汉拳"), root).size(), 0);
        QVERIFY(MainWindowFixture::settle(m_window));
        QSharedPointer<QQuickItemGrabResult> shot = root->grabToImage();
        QTRY_VERIFY(!shot->image().isNull());
        shot->saveToFile(QStringLiteral("/tmp/battle-end.png"));

        m_view->click(leave.first());
        // The ended fight is held in endedBattlePage, apart from the battlePage of a running one.
        QTRY_VERIFY(m_fixture->client->home()->endedBattlePage.isNull());
        // Polled on its own, because the items may leave the scene later than the page pointer is
        // cleared.
        QTRY_COMPARE(m_view->itemsNamed(QStringLiteral("战斗结束"), root).size(), 0);
    }

    void settingsPageSwitchesTheLayoutAndLeads()
    {
        m_fixture->deployment.forumUrl = QStringLiteral("https://bbs.example.org/");
        m_fixture->client->clientRoot()->infoMessage()->openSettings();
        QQuickItem *root = m_window->contentItem();
        QList<QQuickItem *> layout;
        // The button names what a click will do: 打开多页面 while the page layout is off, 关闭多页面 after
        // the click has turned it on.
        QTRY_COMPARE((layout = m_view->itemsNamed(QStringLiteral("打开多页面"), root)).size(), 1);
        for (const QString &name : {QStringLiteral("自动脚本"), QStringLiteral("论坛"),
                                    QStringLiteral("实名认证"), QStringLiteral("关闭")})
            QCOMPARE(m_view->itemsNamed(name, root).size(), 1);
        QVERIFY(MainWindowFixture::settle(m_window));
        m_view->click(layout.first());
        QTRY_COMPARE(m_view->itemsNamed(QStringLiteral("关闭多页面"), root).size(), 1);
        // The click stores the same value that the battle tests set by hand.
        QCOMPARE(m_fixture->preferences->getInt(QStringLiteral("fight_plane")), 1);

        QSharedPointer<QQuickItemGrabResult> shot = root->grabToImage();
        QTRY_VERIFY(!shot->image().isNull());
        shot->saveToFile(QStringLiteral("/tmp/settings-page.png"));

        m_view->click(m_view->itemsNamed(QStringLiteral("自动脚本"), root).first());
        // The whole list is compared, so scripts must be the only popup left.
        QTRY_COMPARE(m_fixture->popupKinds(), QStringList{QStringLiteral("scripts")});
    }

private:
    // A fight on the battle page: the player against one bandit with that much 气血 left.
    void startOneOnOne(int banditHp)
    {
        m_fixture->preferences->setInt(QStringLiteral("fight_plane"), 1);
        m_fixture->feed(frames::game(QStringLiteral("fight_start")));
        m_fixture->feed(
            frames::game(QStringLiteral("fight_object"),
                         QJsonArray{fighter(1, QStringLiteral("a"), QStringLiteral("山贼"),
                                            banditHp, 120, 20, 60, 30, 80),
                                    fighter(0, QStringLiteral("me"), QStringLiteral("你"), 96, 120,
                                            45, 60, 64, 80)}));
        // The single skill gives the ended fight something to lose: its test expects no 罗汉拳 button
        // afterwards.
        m_fixture->feed(frames::game(
            QStringLiteral("fight_skill"),
            QJsonArray{skill(QStringLiteral("罗汉拳"), QStringLiteral("perform luohan"))}));
    }

    // Owns the fixture, the view and the window behind the three pointers below; they must not be
    // used once cleanup has reset it.
    std::unique_ptr<WindowRig> m_rig;
    ClientFixture *m_fixture = nullptr;
    MainWindowFixture *m_view = nullptr;
    QQuickWindow *m_window = nullptr;
};

// The test class is declared in a .cpp file, so the moc output has to be included after it;
// without that the meta-object would be missing at link time.
QTEST_MAIN(TestFightViews)
#include "tst_fightviews.moc"
