// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "account/AttributeRow.h"
#include "account/CharacterCreation.h"
#include "account/RealNameCheck.h"
#include "core/ClientRoot.h"
#include "core/InfoMessage.h"
#include "support/ClientFixture.h"
#include "support/MainWindowFixture.h"
#include "support/QmlWarnings.h"
#include "support/WindowRig.h"
#include "ui/MessagePage.h"
#include "ui/Notifier.h"
#include "ui/PopupLayer.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <QMap>

#include <functional>
#include <utility>

// Checks that what the real QML window draws, and what a tap there does, agrees with the scene
// behind it. Before each test init() builds a new WindowRig: its fixture opens pages, reads the
// popup kinds and lists the commands sent, while its view finds drawn items by name and clicks
// them. Drawing can lag behind the scene, so drawn items are usually polled with the QTRY macros,
// while scene state that changes within a call is compared at once. One test builds a client of
// its own, because it has to look at a window before the first frame. The macro below pulls in the
// statically linked QML module.
Q_IMPORT_QML_PLUGIN(JianghuPlugin)

namespace {

using Opener = std::function<void()>;
// Brings a screen up and returns the label that one of its views draws.
using LabelOpener = std::function<ui::Label *(ClientFixture &)>;

// Hands back the plain node, so callers cast it to the page type they have just opened. It has to
// be called right after that page is opened, while the page is still on top.
ui::Node *topPopup(ClientFixture &f)
{
    return f.client->popups()->top();
}

} // namespace

// Qt Test keeps data columns as metatypes, so addColumn() and QFETCH need these declarations for
// the std::function types. They have to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Opener)
Q_DECLARE_METATYPE(LabelOpener)

// The real window over the headless scene: what the player sees and taps reaches the scene.
class TestViews : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first init() builds a window.
    void initTestCase() { MainWindowFixture::prepare(); }

    void init()
    {
        // Qt Test calls init() before every data row as well as every plain test, so no popup or
        // toast carries over from one row to the next.
        m_rig = std::make_unique<WindowRig>();
        QVERIFY(m_rig->start());
        // Both pointers borrow parts of the rig and hold only until cleanup() resets it.
        m_fixture = &m_rig->f;
        m_view = &m_rig->view;
    }

    void cleanup()
    {
        // The rig goes first, so that warnings raised while the window is torn down are still
        // counted by the check after it.
        m_rig.reset();
        QVERIFY_NO_QML_WARNINGS();
    }

    void closeControlClosesTheTopPage_data()
    {
        // Qt Test fills the table before init() runs for its rows. The lambdas therefore capture
        // this and look up m_fixture only when the test calls them; a fixture pointer copied here
        // would not be the one of the running row.
        QTest::addColumn<Opener>("open");
        QTest::addColumn<QString>("kind");
        QTest::newRow("system details") << Opener([this] {
            m_fixture->client->clientRoot()->infoMessage()->openSystemDetails(
                QStringLiteral("<b>第二页</b>"));
        }) << QStringLiteral("systemDetails");
        QTest::newRow("settings") << Opener([this] {
            m_fixture->client->clientRoot()->infoMessage()->openSettings();
        }) << QStringLiteral("settings");
        QTest::newRow("scripts") << Opener([this] {
            m_fixture->client->clientRoot()->infoMessage()->openScriptStore();
        }) << QStringLiteral("scripts");
    }
    void closeControlClosesTheTopPage()
    {
        QFETCH(Opener, open);
        QFETCH(QString, kind);
        // A started client already shows one page, so the page opened next is the second on the
        // stack.
        QCOMPARE(m_fixture->popupKinds(), QStringList{QStringLiteral("systemDetails")});
        open();
        QCOMPARE(m_fixture->popupKinds(), (QStringList{QStringLiteral("systemDetails"), kind}));

        // Both pages draw a close control; the one drawn last sits on top.
        QList<QQuickItem *> closeControls;
        // The assignment sits inside the macro, so each poll fetches the list anew and
        // closeControls ends up with the list that had two entries.
        QTRY_COMPARE((closeControls = m_view->itemsNamed(QStringLiteral("关闭"))).size(), 2);
        m_view->click(closeControls.last());
        // One tap removes one page: the page below must still be there.
        QTRY_COMPARE(m_fixture->popupKinds(), QStringList{QStringLiteral("systemDetails")});
    }

    void systemTextIsShownAsPlainText()
    {
        // Read as rich text, this would come out bold, without its tags and with an image to load.
        const QString message = QStringLiteral("<b>粗体</b> & <img src=x>");
        m_fixture->client->clientRoot()->infoMessage()->openSystemDetails(message);
        // The markup stays visible as typed: a plain-text label names itself by its text.
        QTRY_COMPARE(m_view->itemsNamed(message).size(), 1);
        QCOMPARE(m_view->itemsNamed(message).first()->property("textFormat").toInt(),
                 int(Qt::PlainText));
    }

    // Each view follows the very node its component names, also when its text changes later.
    void viewsDrawTheNodesTheirComponentsName_data()
    {
        // These openers receive the fixture as an argument, since the one to use does not exist
        // yet when the rows are built.
        QTest::addColumn<LabelOpener>("open");
        QTest::newRow("system details message") << LabelOpener([](ClientFixture &f) {
            f.client->clientRoot()->infoMessage()->openSystemDetails(QStringLiteral("第二页"));
            return qobject_cast<ui::MessagePage *>(topPopup(f))->message;
        });
        QTest::newRow("real-name note") << LabelOpener([](ClientFixture &f) {
            f.client->clientRoot()->infoMessage()->openCard();
            // The popup is a generic page that carries the form as its component, hence two casts
            // in a row.
            return qobject_cast<RealNameCheck *>(
                       qobject_cast<ui::PopupPage *>(topPopup(f))->component)
                ->note;
        });
        QTest::newRow("veterans' attribute") << LabelOpener([](ClientFixture &f) {
            // This screen is brought up by a server message rather than by a method call, so the
            // frame is fed before creationInterface() is asked for its node.
            f.feed(QStringLiteral(R"({"code":"202"})"));
            ui::Node *creation = f.client->clientRoot()->creationInterface();
            ui::Node *veterans = creation->component<account::CharacterCreation>()->veteranPanel;
            // The panel has to be shown, or its rows would not be drawn and the label could not be
            // found in the window.
            veterans->show();
            return veterans->sceneChildren().last()->component<account::AttributeRow>()->name;
        });
    }
    void viewsDrawTheNodesTheirComponentsName()
    {
        QFETCH(LabelOpener, open);
        ui::Label *label = open(*m_fixture);
        QVERIFY(label);
        // At least one match is enough here, as other views may draw the same words.
        QTRY_VERIFY(!m_view->itemsNamed(label->text()).isEmpty());
        const QString changed = QStringLiteral("改过的字");
        // If the new text were already on screen, the last check would pass without the view
        // having followed its node.
        QVERIFY(m_view->itemsNamed(changed).isEmpty());
        label->setText(changed);
        QTRY_VERIFY(!m_view->itemsNamed(changed).isEmpty());
    }

    // The login screen is drawn first; the start-up notice, already in the scene, comes in the
    // frame after.
    void startupNoticeComesAfterTheFirstFrame()
    {
        ClientFixture f(1);
        QVERIFY(f.start());
        // The notice is in the scene before a window exists, so finding no close control later
        // means that its drawing is held back, not that there is no notice.
        QVERIFY(!f.popupKinds().isEmpty());
        QQmlApplicationEngine engine;
        f.client->loadWindow(engine);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        QVERIFY(window);
        // The close controls anywhere in the window's item tree.
        const std::function<int(QQuickItem *)> closeControlsUnder = [&](QQuickItem *item) {
            // The comparison counts as 0 or 1 and the children add theirs. Items without a QML
            // context are passed over, because the attached Accessible property is looked up
            // through that context.
            int found = qmlContext(item) &&
                        QQmlProperty(item, QStringLiteral("Accessible.name"), qmlContext(item))
                                .read()
                                .toString() == QStringLiteral("关闭");
            for (QQuickItem *child : item->childItems())
                found += closeControlsUnder(child);
            return found;
        };
        const auto closeControls = [&] { return closeControlsUnder(window->contentItem()); };
        // Both checks must come before the wait for exposure, which runs the event loop and lets
        // the first frame be drawn.
        QVERIFY(!f.client->firstFrameShown());
        QCOMPARE(closeControls(), 0);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(f.client->firstFrameShown());
        QTRY_VERIFY(closeControls() > 0);
    }

    void settingsButtonOpensTheSettingsPage()
    {
        // No such control exists before the home screen, so the one found later belongs to it.
        QVERIFY(m_view->itemsNamed(QStringLiteral("设置")).isEmpty());
        m_fixture->enterHome();
        // The start-up page covers the screen and takes its taps until it is closed.
        const QList<QQuickItem *> close = m_view->itemsNamed(QStringLiteral("关闭"));
        QCOMPARE(close.size(), 1);
        m_view->click(close.first());
        QTRY_VERIFY(m_fixture->popupKinds().isEmpty());
        QList<QQuickItem *> settings;
        QTRY_COMPARE((settings = m_view->itemsNamed(QStringLiteral("设置"))).size(), 1);
        m_view->click(settings.first());
        QTRY_COMPARE(m_fixture->popupKinds(), QStringList{QStringLiteral("settings")});
    }

    void toastIsReadAndDismissesItself()
    {
        ui::Notifier *notifier = m_fixture->client->notifier();
        m_fixture->client->clientRoot()->infoMessage()->showNotification(
            QStringLiteral("通知："), QStringLiteral("登录失败"));
        // Title and text are drawn as one label, joined by a blank.
        QTRY_COMPARE(m_view->itemsNamed(QStringLiteral("通知： 登录失败")).size(), 1);
        QCOMPARE(notifier->rowCount(), 1);
        // The QTRY macros give up after 5 s by default; a toast that leaves on its own gets 6 s.
        QTRY_COMPARE_WITH_TIMEOUT(notifier->rowCount(), 0, 6000);
    }

    // The first image a run shows makes Qt Quick load every image-format plugin before that frame;
    // the start-up screen (the login with the notice over it) is drawn without one.
    void startUpScreenShowsNoImage()
    {
        // Makes sure the notice is part of the screen under test.
        QCOMPARE(m_fixture->popupKinds(), QStringList{QStringLiteral("systemDetails")});
        QVERIFY(MainWindowFixture::settle(m_view->window()));
        QStringList images;
        std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
            // Image types are matched by class name through their common base, which has no public
            // header. The parent's class is what gets reported, as it tells which control holds
            // the image. Hidden items are visited too.
            if (item->inherits("QQuickImageBase"))
                images << QString::fromLatin1(item->parentItem()->metaObject()->className());
            for (QQuickItem *child : item->childItems())
                visit(child);
        };
        visit(m_view->window()->contentItem());
        QVERIFY2(images.isEmpty(), qPrintable(QStringLiteral("images in ") + images.join(u", ")));
    }

    // A notice lies over the page: every control stays where it was before, while and after
    // the notice shows, so a tap aimed at one lands on it.
    void noticeMovesNoControl_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("start-up page") << "startup";
        QTest::newRow("login") << "login";
        QTest::newRow("home") << "home";
    }
    void noticeMovesNoControl()
    {
        QFETCH(QString, screen);
        // The start-up row keeps its notice page. The login row closes it, and the home row closes
        // it and then enters the game.
        if (screen != QLatin1String("startup"))
            m_fixture->client->popups()->close(m_fixture->client->popups()->child(0));
        if (screen == QLatin1String("home"))
            m_fixture->enterHome();
        QVERIFY(MainWindowFixture::settle(m_view->window()));
        const QMap<QString, QRectF> before = controlPlaces();
        // Two empty maps would compare equal and prove nothing.
        QVERIFY(!before.isEmpty());

        const QString text =
            QStringLiteral("通知 这是一条比较长的消息，它会折成两行显示在窗口的最上方。");
        // The notice puts title, blank and text together again, so the first three characters are
        // cut off here and the drawn label equals the whole string.
        m_fixture->client->clientRoot()->infoMessage()->showNotification(
            QStringLiteral("通知"), text.mid(QStringLiteral("通知 ").size()));
        QQuickItem *toast = nullptr;
        QTRY_VERIFY((toast = m_view->named(text)) != nullptr);
        // Fully unfolded.
        qreal last = -1;
        // std::exchange returns the height of the previous poll, so two polls in a row must agree.
        // Heights of 0, 20, 48 and 48 compare as -1/0, 0/20, 20/48 and 48/48, and only the last
        // pair passes. The test for more than zero rejects a toast that has not begun to unfold.
        QTRY_VERIFY(std::exchange(last, toast->height()) == toast->height() && last > 0);
        QVERIFY(MainWindowFixture::settle(m_view->window()));
        // Naming a folder in this variable saves a picture of each screen; the checks run the same
        // without it.
        if (qEnvironmentVariableIsSet("JIANGHU_SHOTS"))
            m_view->grab(qEnvironmentVariable("JIANGHU_SHOTS") + "/toast-" + screen + ".png");
        QCOMPARE(controlPlaces(), before);

        QTRY_VERIFY_WITH_TIMEOUT(m_view->itemsNamed(text).isEmpty(), 8000);
        QVERIFY(MainWindowFixture::settle(m_view->window()));
        QCOMPARE(controlPlaces(), before);
    }

    // A tap on the notice takes it away and reaches nothing below it.
    void tapOnTheNoticeDismissesIt()
    {
        m_fixture->client->popups()->close(m_fixture->client->popups()->child(0));
        m_fixture->enterHome();
        QVERIFY(MainWindowFixture::settle(m_view->window()));
        // Kept for the end: an equal list then shows that the tap sent no command from the page
        // below.
        const QStringList sentBefore = m_fixture->sentSince(0);
        m_fixture->client->clientRoot()->infoMessage()->showNotification(
            QStringLiteral("通知"), QStringLiteral("点我就走"));
        QQuickItem *toast = nullptr;
        QTRY_VERIFY((toast = m_view->named(QStringLiteral("通知 点我就走"))) != nullptr);
        // Waits for two equal heights above zero, as in noticeMovesNoControl(), so that the tap
        // meets a toast that has stopped growing.
        qreal last = -1;
        QTRY_VERIFY(std::exchange(last, toast->height()) == toast->height() && last > 0);
        m_view->click(toast);
        QTRY_VERIFY(!m_fixture->client->notifier()->showing());
        QCOMPARE(m_fixture->popupKinds(), QStringList());
        QCOMPARE(m_fixture->sentSince(0), sentBefore);
    }

private:
    // Where every visible control of the window is, by class, name and order, outside the
    // notice strip.
    QMap<QString, QRectF> controlPlaces() const
    {
        QMap<QString, QRectF> places;
        int order = 0;
        std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
            // Returning here leaves out the whole subtree, so controls inside a hidden item or a
            // toast are not recorded either.
            if (!item->isVisible() ||
                QString::fromLatin1(item->metaObject()->className()).startsWith(u"Toast"))
                return;
            if (item->inherits("QQuickAbstractButton") || item->inherits("QQuickTextInput")) {
                // The running number keeps two controls of the same class and text apart. It also
                // shifts the later keys when a control appears or goes, so the maps differ then
                // too.
                const QString key = QStringLiteral("%1 %2 %3")
                                        .arg(order++)
                                        .arg(QString::fromLatin1(item->metaObject()->className()),
                                             item->property("text").toString());
                // Scene coordinates show a move even when it was an ancestor that moved and the
                // control kept its place within it.
                places.insert(key, item->mapRectToScene(item->boundingRect()));
            }
            for (QQuickItem *child : item->childItems())
                visit(child);
        };
        visit(m_view->window()->contentItem());
        return places;
    }

    std::unique_ptr<WindowRig> m_rig;
    ClientFixture *m_fixture = nullptr;
    MainWindowFixture *m_view = nullptr;
};

// Windows need a GUI application object, which this macro creates.
QTEST_MAIN(TestViews)
#include "tst_views.moc"
