// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "account/Login.h"
#include "app/Screens.h"
#include "core/ClientRoot.h"
#include "core/DeviceState.h"
#include "core/GameConnection.h"
#include "core/InfoMessage.h"
#include "core/ServerList.h"
#include "home/Home.h"
#include "settings/Appearance.h"
#include "support/ClientFixture.h"
#include "support/MainWindowFixture.h"
#include "support/QmlWarnings.h"
#include "support/WindowRig.h"
#include "ui/InputField.h"
#include "ui/PopupLayer.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <cmath>

// Changes the client's device state by hand and checks how screens, popups and the game connection
// answer. Tests that need a window call startWindow first: it fills m_rig, which control, tap,
// pressBack and device all read and cleanup drops again. The connection tests work without a
// window, on a LostRig or a bare ClientFixture, and watch whether an attempt starts or how long
// the planned pause is. Controls are found by their Chinese names, so a changed name breaks the
// lookups here.
Q_IMPORT_QML_PLUGIN(JianghuPlugin)

namespace {

enum class Screen { Login, ServerList, ServerDialog, PlainTextQuestion, Home };

QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

QString describe(const QRectF &rect)
{
    return QStringLiteral(" (%1,%2 %3x%4)")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

} // namespace

Q_DECLARE_METATYPE(Screen)

// The phone's conventions, driven through the client's device state: the back key, coming back
// to the foreground, the network, the on-screen keyboard and the safe area; and the reconnect
// pauses' jitter. Also the login screen's server controls at every text size.
class TestPhone : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowRig> m_rig;

    // Must succeed before device, control, tap or pressBack is used, since they dereference m_rig
    // without a check. A second call replaces the earlier rig. Popups open at the start are
    // closed, or they would lie over the controls the tests tap.
    bool startWindow(QSize size = {390, 844})
    {
        MainWindowFixture::Options options;
        options.clickAfterFrame = true;
        options.size = size;
        m_rig = std::make_unique<WindowRig>(options);
        if (!m_rig->start())
            return false;
        m_rig->closePopups();
        return MainWindowFixture::settle(m_rig->window());
    }
    core::DeviceState *device() { return m_rig->f.client->clientRoot()->device(); }
    // Returns the item only when exactly one control has the name. Null therefore means none or
    // several, and a tap never picks one of two at random.
    QQuickItem *control(const QString &name)
    {
        QList<QQuickItem *> items = m_rig->view.itemsNamed(name);
        // A name can also belong to labels or containers, so only buttons and text inputs are
        // kept. inherits compares class names through the meta-object and also accepts types
        // derived from them in QML.
        items.removeIf([](QQuickItem *item) {
            return !item->inherits("QQuickAbstractButton") && !item->inherits("QQuickTextInput");
        });
        return items.size() == 1 ? items.first() : nullptr;
    }
    // Waits up to three seconds for a single match, because a dialog may appear some time after
    // the tap that opens it. True says only that the click was sent; callers check its effect
    // themselves.
    bool tap(const QString &name)
    {
        if (!QTest::qWaitFor([&] { return control(name) != nullptr; }, 3000)) {
            qWarning() << "no single control" << name;
            return false;
        }
        MainWindowFixture::settle(m_rig->window());
        m_rig->view.click(control(name));
        return true;
    }
    void pressBack() { QTest::keyClick(m_rig->window(), Qt::Key_Back); }

    // A lost game connection whose attempts all fail at once, with a pause planned.
    struct LostRig
    {
        ClientFixture f;
        GameConnection *ws = nullptr;
        // Brings the connection to the state between two attempts: lost, with a countdown running.
        // The default jitter of 0 leaves the pause at its base length; passing nullptr keeps the
        // client's own random source.
        bool lose(std::function<double()> jitter = [] { return 0.0; })
        {
            if (!f.start())
                return false;
            f.enterHome();
            ws = f.client->clientRoot()->connection();
            // An empty function converts to false and is not installed. A given one goes in before
            // the connection breaks, so the first pause already uses it.
            if (jitter)
                ws->setJitter(std::move(jitter));
            // Listening ends before the peers are cut off; the other way round, a quick attempt
            // could connect again and the loss would be over.
            f.server.stopListening();
            f.server.abortAll();
            return QTest::qWaitFor([this] { return ws->connectionLost(); }, 5000) &&
                   ws->secondsToRetry() >= 0;
        }
        core::DeviceState *device() { return f.client->clientRoot()->device(); }
    };

private slots:
    void initTestCase() { MainWindowFixture::prepare(); }

    void init() { QmlWarnings::clear(); }

    void cleanup()
    {
        // The window goes first, so warnings raised while it is torn down are still caught by the
        // check below.
        m_rig.reset();
        QVERIFY_NO_QML_WARNINGS();
    }

    void backLeavesOnlyWhenNothingIsLeftToClose()
    {
        QVERIFY(startWindow());
        int left = 0;
        device()->setLeaveHandler([&left] { ++left; });
        m_rig->f.enterHome();
        home::Home *home = m_rig->f.client->home();
        QTRY_VERIFY(home->homePage->shown());

        // A page over the home page: Back closes it, and the app stays.
        m_rig->f.client->clientRoot()->infoMessage()->openSettings();
        QTRY_COMPARE(m_rig->f.client->popups()->childCount(), 1);
        pressBack();
        QTRY_COMPARE(m_rig->f.client->popups()->childCount(), 0);
        QCOMPARE(left, 0);
        // Nothing left: the platform's way out, once per press.
        pressBack();
        QCOMPARE(left, 1);
        QVERIFY(home->homePage->shown());
        QTest::keyClick(m_rig->window(), Qt::Key_Escape);
        QCOMPARE(left, 2);
    }

    void backClosesTheLoginScreensDialogsFirst()
    {
        QVERIFY(startWindow());
        int left = 0;
        device()->setLeaveHandler([&left] { ++left; });
        QVERIFY(tap(QStringLiteral("服务器：默认服务器")));
        QVERIFY(tap(QStringLiteral("添加服务器")));
        QTRY_VERIFY(control(QStringLiteral("名称")));
        pressBack();
        QTRY_VERIFY(!control(QStringLiteral("名称")));
        // This button belongs to the list, so finding it proves that the press closed the dialog
        // alone.
        QVERIFY(control(QStringLiteral("添加服务器")));
        pressBack();
        QTRY_VERIFY(!control(QStringLiteral("添加服务器")));
        QCOMPARE(left, 0);
        pressBack();
        QCOMPARE(left, 1);
    }

    void foregroundOrNetworkStartsThePlannedAttempt_data()
    {
        QTest::addColumn<bool>("network");
        QTest::newRow("back in the foreground") << false;
        QTest::newRow("network back") << true;
    }
    void foregroundOrNetworkStartsThePlannedAttempt()
    {
        QFETCH(bool, network);
        LostRig rig;
        QVERIFY(rig.lose());
        QVERIFY(!rig.ws->reconnecting());
        if (network)
            rig.device()->setReachable(false);
        else
            rig.device()->setActive(false);
        // Going to the background or losing the network must not start the attempt; only the way
        // back does.
        QVERIFY(!rig.ws->reconnecting());
        if (network)
            rig.device()->setReachable(true);
        else
            rig.device()->setActive(true);
        // At once, not after the pause.
        QVERIFY(rig.ws->reconnecting());
        QCOMPARE(rig.ws->secondsToRetry(), -1);
    }

    void closedOnPurposeWaitsForThePlayerEvenOnResume()
    {
        ClientFixture f;
        QVERIFY(f.start());
        f.enterHome();
        GameConnection *ws = f.client->clientRoot()->connection();
        // A normal close code marks an end the server meant, unlike the cut in LostRig::lose. The
        // connection counts as lost, yet neither signal below may start an attempt.
        f.server.peer(0).socket->close(QWebSocketProtocol::CloseCodeNormal);
        QTRY_VERIFY(ws->connectionLost());
        core::DeviceState *device = f.client->clientRoot()->device();
        device->setActive(false);
        device->setActive(true);
        device->setReachable(false);
        device->setReachable(true);
        QVERIFY(!ws->reconnecting());
        QTest::qWait(300);
        QCOMPARE(f.server.connectionCount(), 1);
    }

    void resumeAtTheLoginScreenDoesNothing()
    {
        ClientFixture f;
        QVERIFY(f.start());
        core::DeviceState *device = f.client->clientRoot()->device();
        device->setActive(false);
        device->setActive(true);
        QTest::qWait(200);
        QCOMPARE(f.server.connectionCount(), 1);
        QVERIFY(!f.client->clientRoot()->connection()->reconnecting());
    }

    void pausesGetJitter_data()
    {
        QTest::addColumn<double>("jitter");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("atTheCeiling");
        // Columns hold the jitter as a share of the pause, then the expected pauses in
        // milliseconds for the first delay of 500 and for the ceiling of 30000. With -0.2 they are
        // 400 and 24000. With 0.2 the first is 600, while 36000 is held to 30000. Rows with 0.9
        // and -0.9 expect the same as 0.2 and -0.2.
        QTest::newRow("none") << 0.0 << 500 << 30000;
        QTest::newRow("shortest") << -0.2 << 400 << 24000;
        QTest::newRow("longest") << 0.2 << 600 << 30000;
        QTest::newRow("beyond, held to 20 %") << 0.9 << 600 << 30000;
        QTest::newRow("below, held to 20 %") << -0.9 << 400 << 24000;
    }
    void pausesGetJitter()
    {
        QFETCH(double, jitter);
        QFETCH(int, first);
        QFETCH(int, atTheCeiling);
        LostRig rig;
        QVERIFY(rig.lose([jitter] { return jitter; }));
        QCOMPARE(rig.ws->plannedPauseMs(), first);
        // reconnectNow skips the pause, so reaching the ceiling takes eight quick failures and not
        // the sum of the real pauses. Each attempt must have failed before the next is started.
        for (int i = 0; i < 8; ++i) {
            rig.ws->reconnectNow();
            QTRY_VERIFY(!rig.ws->reconnecting());
        }
        QCOMPARE(rig.ws->retryDelayMs(), GameConnection::LastRetryDelayMs);
        QCOMPARE(rig.ws->plannedPauseMs(), atTheCeiling);
        // The countdown counts down the pause that was planned.
        const int seconds = rig.ws->secondsToRetry();
        // For 24000 ms the countdown may read 24 or 23, for 30000 ms 30 or 29: the upper bound
        // rounds up, the lower one allows for a second that has passed since the pause began.
        QVERIFY2(seconds <= (atTheCeiling + 999) / 1000 && seconds >= atTheCeiling / 1000 - 1,
                 qPrintable(QString::number(seconds)));
    }

    void randomJitterStaysWithinTwentyPercent()
    {
        // The client's own source, as it runs.
        LostRig random;
        QVERIFY(random.lose(nullptr));
        int spread = 0;
        for (int i = 0; i < 10; ++i) {
            // Read before the attempt, since the pause planned after its failure is drawn from
            // this value.
            const int base = random.ws->retryDelayMs();
            random.ws->reconnectNow();
            QTRY_VERIFY(!random.ws->reconnecting());
            const int planned = random.ws->plannedPauseMs();
            // floor and ceil leave room for rounding. A base of 1000 allows 800 to 1200; a base of
            // 30000 allows 24000 to 30000, as the ceiling cuts the upper end.
            QVERIFY2(planned >= int(std::floor(base * 0.8)) &&
                         planned <=
                             qMin(int(std::ceil(base * 1.2)), GameConnection::LastRetryDelayMs),
                     qPrintable(QStringLiteral("%1 of %2").arg(planned).arg(base)));
            if (planned != base)
                ++spread;
        }
        // A source that gave 0 each time would pass the range check above. Not every pause has to
        // differ: at the ceiling a positive jitter ends at the base again.
        QVERIFY(spread > 0);
    }

    void focusedFieldStaysAboveTheKeyboard_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("keyboard");
        QTest::newRow("login, upright") << QSize(390, 844) << Screen::Login << "用户名" << 420;
        QTest::newRow("login, sideways") << QSize(844, 390) << Screen::Login << "用户名" << 200;
        QTest::newRow("server dialog, upright")
            << QSize(390, 844) << Screen::ServerDialog << "地址" << 420;
        QTest::newRow("server dialog, sideways")
            << QSize(844, 390) << Screen::ServerDialog << "地址" << 200;
        QTest::newRow("command line, upright") << QSize(390, 844) << Screen::Home << "命令" << 340;
        QTest::newRow("command line, sideways") << QSize(844, 390) << Screen::Home << "命令" << 180;
    }
    void focusedFieldStaysAboveTheKeyboard()
    {
        QFETCH(QSize, size);
        QFETCH(Screen, screen);
        QFETCH(QString, field);
        QFETCH(int, keyboard);
        QVERIFY(startWindow(size));
        if (screen == Screen::Home) {
            m_rig->f.enterHome();
        } else if (screen == Screen::ServerDialog) {
            QVERIFY(tap(QStringLiteral("服务器：默认服务器")));
            QVERIFY(tap(QStringLiteral("添加服务器")));
        }
        QVERIFY(tap(field));
        QQuickItem *item = control(field);
        QTRY_VERIFY(item->hasActiveFocus());
        const QRectF keyboardRect(0, size.height() - keyboard, size.width(), keyboard);
        // Without the lift, the keyboard would cover it (or it is low enough to matter).
        device()->setKeyboardRectangle(keyboardRect);
        QVERIFY(MainWindowFixture::settle(m_rig->window()));
        // Half a pixel is allowed for rounding. The top edge is checked too, or a lift that pushed
        // the field out of the window would pass.
        QTRY_VERIFY2(sceneRect(item).bottom() <= keyboardRect.top() + 0.5 &&
                         sceneRect(item).top() >= 0,
                     qPrintable(describe(sceneRect(item))));
        device()->setKeyboardRectangle({});
        QVERIFY(MainWindowFixture::settle(m_rig->window()));
        QTRY_VERIFY(sceneRect(item).bottom() <= size.height());
    }

    void contentKeepsToTheSafeArea()
    {
        QVERIFY(startWindow());
        m_rig->f.enterHome();
        QTRY_VERIFY(control(QStringLiteral("命令")));
        // Margins run left, top, right, bottom: 47 above and 34 below. Content then has to lie
        // between y 47 and 844 - 34 = 810. They are set with the home screen already up, so the
        // layout has to follow a change.
        device()->setSafeArea(QMarginsF(0, 47, 0, 34));
        QVERIFY(MainWindowFixture::settle(m_rig->window()));
        QTRY_VERIFY(control(QStringLiteral("返回")) || control(QStringLiteral("设置")));
        QQuickItem *settings = control(QStringLiteral("设置"));
        QVERIFY(settings);
        QTRY_VERIFY2(sceneRect(settings).top() >= 47, qPrintable(describe(sceneRect(settings))));
        QTRY_VERIFY2(sceneRect(control(QStringLiteral("命令"))).bottom() <= 844 - 34,
                     qPrintable(describe(sceneRect(control(QStringLiteral("命令"))))));
    }

    // The login screen's server controls at phone sizes and every text size: the controls are
    // wholly in the window (the dialog scrolls within it). With JIANGHU_SHOTS set, each is saved.
    void serverControlsFitEveryTextSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("textSize");
        QTest::addColumn<Screen>("screen");
        const QList<std::pair<const char *, Screen>> screens{
            {"login", Screen::Login},
            {"list", Screen::ServerList},
            {"dialog", Screen::ServerDialog},
            {"question", Screen::PlainTextQuestion}};
        // Two orientations and four screens give eight rows for each text size. The tag, such as
        // 390x844 followed by the size name and login, also names the screenshot, so it has to
        // stay unique.
        for (const QSize &size : {QSize(390, 844), QSize(844, 390)}) {
            for (int step = 0; step < settings::Appearance::textSizeNames().size(); ++step) {
                for (const auto &[name, screen] : screens) {
                    QTest::newRow(
                        qPrintable(QStringLiteral("%1x%2 %3 %4")
                                       .arg(size.width())
                                       .arg(size.height())
                                       .arg(settings::Appearance::textSizeNames().at(step),
                                            QLatin1String(name))))
                        << size << step << screen;
                }
            }
        }
    }
    void serverControlsFitEveryTextSize()
    {
        QFETCH(QSize, size);
        QFETCH(int, textSize);
        QFETCH(Screen, screen);
        QVERIFY(startWindow(size));
        m_rig->f.client->appearance()->setTextSize(textSize);
        core::ServerList *servers = m_rig->f.client->clientRoot()->servers();
        QCOMPARE(servers->add(QStringLiteral("江湖二区（电信）"),
                              QStringLiteral("http://game-two.example.invalid:18080"), {}),
                 QString());
        QVERIFY(MainWindowFixture::settle(m_rig->window()));

        QStringList wanted{QStringLiteral("服务器：默认服务器")};
        if (screen == Screen::ServerList) {
            QVERIFY(tap(wanted.first()));
            wanted = {QStringLiteral("默认服务器"),
                      QStringLiteral("江湖二区（电信）"),
                      QStringLiteral("编辑 江湖二区（电信）"),
                      QStringLiteral("删除 江湖二区（电信）"),
                      QStringLiteral("添加服务器"),
                      QStringLiteral("关闭")};
        } else if (screen == Screen::ServerDialog) {
            QVERIFY(tap(wanted.first()));
            QVERIFY(tap(QStringLiteral("添加服务器")));
            QVERIFY(tap(QStringLiteral("高级")));
            // Saving with the name left empty is refused, which brings up the message looked for
            // at the end and keeps the dialog open.
            QVERIFY(tap(QStringLiteral("保存")));
            // The fields scroll below the message; the first of them and the buttons stay.
            wanted = {QStringLiteral("名称"), QStringLiteral("取消"), QStringLiteral("保存")};
        } else if (screen == Screen::PlainTextQuestion) {
            // Index 1 is the entry added above, after the default server. Its http address sends
            // the login to the question first.
            servers->choose(1);
            // Sideways the login button lies below the fold; the question is what matters here.
            m_rig->f.client->screens()->login()->logIn();
            wanted = {QStringLiteral("继续"), QStringLiteral("取消")};
        }
        QVERIFY(MainWindowFixture::settle(m_rig->window()));
        const QRectF window(QPointF(0, 0), size);
        for (const QString &name : wanted) {
            QQuickItem *item = nullptr;
            QTRY_VERIFY2((item = control(name)) != nullptr, qPrintable(name));
            // Shrunk by half a pixel on each side, so an edge at -0.4 from rounding still counts
            // as inside.
            QVERIFY2(window.contains(sceneRect(item).adjusted(0.5, 0.5, -0.5, -0.5)),
                     qPrintable(name + describe(sceneRect(item))));
            QVERIFY2(sceneRect(item).height() >= 44, qPrintable(name + describe(sceneRect(item))));
        }
        if (screen == Screen::ServerDialog) {
            // The message of the refused entry, in view.
            QQuickItem *message = nullptr;
            // named is used because control returns only buttons and text inputs, and the message
            // is neither.
            QTRY_VERIFY((message = m_rig->view.named(QStringLiteral("请填写名称。"))) != nullptr);
            QVERIFY2(window.contains(sceneRect(message)), qPrintable(describe(sceneRect(message))));
        }
        const QString shots = qEnvironmentVariable("JIANGHU_SHOTS");
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            QVERIFY(m_rig->view.grab(
                QStringLiteral("%1/%2.png")
                    .arg(shots, QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'-'))));
        }
    }
};

QTEST_MAIN(TestPhone)
#include "tst_phone.moc"
