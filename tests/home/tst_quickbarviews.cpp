// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ClientRoot.h"
#include "core/GameConnection.h"
#include "core/InfoMessage.h"
#include "home/CommandRunner.h"
#include "home/Home.h"
#include "home/HomeStatusPanel.h"
#include "home/LogAndChat.h"
#include "home/QuickBar.h"
#include "home/QuickBarStore.h"
#include "support/ClientFixture.h"
#include "support/Frames.h"
#include "support/MainWindowFixture.h"
#include "support/QmlWarnings.h"
#include "support/WindowRig.h"
#include "ui/Notifier.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Drives the quick bar in a real window with mouse, key and input method events, then checks the
// outcome in the items on screen, the commands sent and the JSON file on disk. A test begins with
// startWindow, which builds a fresh rig, fills the shared pointers, clears the opening popup and
// names the character. The helpers then look items up by accessible name and wait for them, since
// dialogs and menus come and go with time. A mark taken before an action lets sentSince tell which
// commands that action sent. After a test, cleanup tears the rig down and checks for QML warnings,
// so no bar or file is carried into the next one.
Q_IMPORT_QML_PLUGIN(JianghuPlugin)

using home::QuickBar;

namespace {
// One button of a log line: name is the label shown, cmd the command behind it, as in 离开 with
// "west".
QJsonObject entry(const QString &name, const QString &cmd)
{
    return QJsonObject{{"name", name}, {"cmd", cmd}};
}
} // namespace

// The quick bar in the real window: added from a log button's long press or by hand, run with
// its strip, stopped, rearranged, and kept in its file.
class TestQuickBarViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowRig> m_rig;
    // These four point into what m_rig owns or leads to. startWindow fills them anew, so use them
    // only between that call and cleanup.
    ClientFixture *f = nullptr;
    MainWindowFixture *view = nullptr;
    QQuickWindow *window = nullptr;
    QuickBar *bar = nullptr;

    // Needs f, which startWindow sets before it calls beforeStart, so that hook can already use
    // this path.
    QString storePath() const
    {
        return QDir(f->dir.filePath(QStringLiteral("data")))
            .filePath(home::QuickBarStore::FileName);
    }
    // beforeStart runs when the fixture and its folder exist but the client has not started, the
    // one moment to lay down a file that the client will find when it loads.
    void startWindow(const std::function<void()> &beforeStart = {}, QSize size = {})
    {
        MainWindowFixture::Options options;
        options.size = size;
        // The strip moves the bar as it comes; a tap lands where the next frame draws.
        options.clickAfterFrame = true;
        m_rig = std::make_unique<WindowRig>(options);
        f = &m_rig->f;
        if (beforeStart)
            beforeStart();
        QVERIFY(m_rig->start());
        view = &m_rig->view;
        window = view->window();
        f->enterHome();
        // Taken after enterHome, since the bar is a component of the home screen's log page.
        bar = f->client->home()->logPage->component<QuickBar>();
        QVERIFY(bar);
        QQuickItem *close = nullptr;
        // A popup stands over the home page after entry. It has to be closed, and the popup list
        // empty, before a test can tap the page beneath it.
        QTRY_VERIFY((close = view->named(QStringLiteral("关闭"))));
        view->click(close);
        QTRY_VERIFY(f->popupKinds().isEmpty());
        QTRY_VERIFY(view->named(QStringLiteral("日志内容")));
        // Quick buttons are kept per server and character, so the name comes before any button is
        // added. A test that reads the file must build its key from this same name.
        nameCharacter(QStringLiteral("小虾米"));
    }
    // Writes the name straight into the status panel's label instead of feeding a frame. The bar
    // follows at once: tests compare its buttons right after this call without waiting.
    void nameCharacter(const QString &name)
    {
        auto *status = f->client->home()->homePage->component<home::HomeStatusPanel>();
        status->nickName->setText(name);
    }
    void longPress(QQuickItem *item)
    {
        QVERIFY(item);
        // The press lands on the item's centre, turned from the item's own coordinates into those
        // of the window.
        const QPoint at =
            item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mousePress(window, Qt::LeftButton, {}, at);
        // Holds 200 ms longer than the platform's press-and-hold interval, so the hold is
        // recognised before the release. With an interval of 800 ms the button stays down for
        // about a second.
        QTest::qWait(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 200);
        QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    }
    // Looks for the item up to 100 times, 20 ms apart, so for about two seconds, with the event
    // loop running in between. It returns null when the time is up and fails nothing itself; the
    // caller has to check.
    QQuickItem *waitFor(const QString &name)
    {
        QQuickItem *item = nullptr;
        for (int i = 0; i < 100 && !(item = view->named(name)); ++i)
            QTest::qWait(20);
        return item;
    }
    // Scrolls every view around item until it lies in sight, as the player swipes to it.
    static void reveal(QQuickItem *item)
    {
        // Goes on through all the ancestors, as scrolling views may be nested. The position is
        // mapped afresh for each, so an outer view is measured after the inner one has moved. A
        // null item ends the loop before it starts.
        for (QQuickItem *flick = item ? item->parentItem() : nullptr; flick;
             flick = flick->parentItem()) {
            // Asked by class name, as QQuickFlickable is not in Qt's public headers. inherits also
            // matches the views derived from it, such as list views.
            if (!flick->inherits("QQuickFlickable"))
                continue;
            const QRectF rect =
                item->mapRectToItem(flick, QRectF(0, 0, item->width(), item->height()));
            if (rect.top() >= 0 && rect.bottom() <= flick->height())
                continue;
            // The furthest contentY. Content shorter than its view would give a negative number,
            // so it is held at 0, which also keeps the clamp's bounds in order.
            const qreal most =
                std::max(0.0, flick->property("contentHeight").toReal() - flick->height());
            // Moves by just the part that sticks out. In a view 400 high, an item from 450 to 490
            // gives a shift of 90 and its bottom comes to rest at 400; one whose top is at -30
            // gives -30.
            const qreal shift = rect.top() < 0 ? rect.top() : rect.bottom() - flick->height();
            flick->setProperty("contentY",
                               std::clamp(flick->property("contentY").toReal() + shift, 0.0, most));
        }
    }
    // For items that may lie outside a scrolled view: the click goes to a place in the window, so
    // the item is brought into sight first. A missing item fails with its name in the message.
    void press(const QString &name)
    {
        QQuickItem *item = waitFor(name);
        QVERIFY2(item, qPrintable(name));
        reveal(item);
        view->click(item);
    }
    // Types text into the field with that accessible name, replacing what it holds.
    void fill(const QString &name, const QString &text)
    {
        QQuickItem *field = waitFor(name);
        QVERIFY2(field, qPrintable(name));
        reveal(field);
        view->click(field);
        // Key events go to the item with the focus, so the select-all and Backspace must wait
        // until the click has given it to this field.
        QTRY_VERIFY(field->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window, Qt::Key_Backspace);
        // Text through an input method event, as a phone's keyboard delivers it.
        QInputMethodEvent event;
        event.setCommitString(text);
        // sendEvent delivers before it returns, so the text can be compared on the next line. The
        // comparison also fails if the old text was not cleared.
        QCoreApplication::sendEvent(field, &event);
        QCOMPARE(field->property("text").toString(), text);
    }
    // Goes the player's way: log menu, dialog, both fields, save. The commands must be ones the
    // dialog accepts, as it stays open on a refusal and the wait for it to close would fail. On
    // return the dialog is gone and the new button can be found, so it may be tapped straight
    // away.
    void addByHand(const QString &label, const QString &commands)
    {
        view->clickNamed(QStringLiteral("日志菜单"));
        QQuickItem *add = waitFor(QStringLiteral("添加快捷指令"));
        QVERIFY(add);
        view->click(add);
        QVERIFY(waitFor(QStringLiteral("保存")));
        fill(QStringLiteral("名称"), label);
        fill(QStringLiteral("指令"), commands);
        view->clickNamed(QStringLiteral("保存"));
        QTRY_VERIFY(!bar->editor->shown());
        dialogGone();
        QVERIFY(waitFor(label));
    }
    // The dialog's closing transition is over: its shade takes no more taps.
    void dialogGone()
    {
        QTRY_VERIFY(!view->named(QStringLiteral("名称")));
        QTest::qWait(300);
    }
    // Saves a picture for a person to look at; it is compared with nothing, and the check is just
    // that it could be saved under /tmp. The pause comes first so that movement on screen can
    // settle.
    void grab(const QString &file)
    {
        QTest::qWait(350);
        QVERIFY(view->grab(QStringLiteral("/tmp/") + file));
    }

private slots:
    void initTestCase() { MainWindowFixture::prepare(); }

    void cleanup()
    {
        // The rig goes before the warnings are checked, so that those raised while the window is
        // torn down count as well.
        m_rig.reset();
        window = nullptr;
        bar = nullptr;
        QVERIFY_NO_QML_WARNINGS();
    }

    void addsALogButtonFromItsLongPress()
    {
        startWindow();
        // Empty, the bar takes no room.
        QVERIFY(!view->named(QStringLiteral("快捷栏")));
        f->feed(frames::text(QStringLiteral("店小二笑眯眯地迎了上来。"),
                             {entry("买酒", "buy jiu from xiao er"), entry("离开", "west")}));
        QQuickItem *buy = waitFor(QStringLiteral("买酒"));
        // The mark is used again at the end of the test, so that last check covers the dialog, the
        // saving and the right click as well as the long press.
        const int mark = f->mark();
        longPress(buy);
        QQuickItem *offer = waitFor(QStringLiteral("加入快捷栏"));
        QVERIFY(offer);
        // The long press only offers; it sends nothing.
        QCOMPARE(f->sentSince(mark), QStringList());
        grab(QStringLiteral("quickbar-offer.png"));
        view->click(offer);

        // The dialog comes filled with the button's label and command.
        QQuickItem *name = waitFor(QStringLiteral("名称"));
        QVERIFY(name);
        QCOMPARE(name->property("text").toString(), QStringLiteral("买酒"));
        QCOMPARE(view->named(QStringLiteral("指令"))->property("text").toString(),
                 QStringLiteral("buy jiu from xiao er"));
        QVERIFY(view->named(QStringLiteral("取消")));
        grab(QStringLiteral("quickbar-dialog.png"));
        // The saved label differs from the log button's, so the wait for 买两壶 below cannot be met
        // by the 买酒 still standing in the log.
        fill(QStringLiteral("名称"), QStringLiteral("买两壶"));
        fill(QStringLiteral("指令"), QStringLiteral("buy jiu from xiao er ×2"));
        view->clickNamed(QStringLiteral("保存"));
        dialogGone();

        QQuickItem *quick = waitFor(QStringLiteral("买两壶"));
        QVERIFY(quick);
        QVERIFY(view->named(QStringLiteral("快捷栏")));
        // Kept in the file under this server and character.
        QFile file(storePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject profiles = QJsonDocument::fromJson(file.readAll())["profiles"].toObject();
        // Built from the same server address and name that the running client has, so a wrong key
        // on either side leaves the lookup below with an empty text.
        const QString key = home::QuickBarStore::key(f->deployment.ws, QStringLiteral("小虾米"));
        QCOMPARE(profiles[key]["buttons"][0]["commands"].toString(),
                 QStringLiteral("buy jiu from xiao er ×2"));

        // A right click offers it too, for an exit or a room's button alike.
        QQuickItem *leave = view->named(QStringLiteral("离开"));
        QVERIFY(leave);
        QTest::mouseClick(
            window, Qt::RightButton, {},
            leave->mapToScene(QPointF(leave->width() / 2, leave->height() / 2)).toPoint());
        QVERIFY(waitFor(QStringLiteral("加入快捷栏")));
        // Escape closes the menu without choosing from it, and the last check shows that nothing
        // was sent on the way.
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!view->named(QStringLiteral("加入快捷栏")));
        QCOMPARE(f->sentSince(mark), QStringList());
    }

    void runsOneCommandAfterAnotherWithItsStrip()
    {
        startWindow();
        // The blanks around the separators are deliberate: the four commands have to go out
        // without them, as the comparison at the end shows.
        addByHand(QStringLiteral("巡城"), QStringLiteral("north; east ;south;west"));
        const int mark = f->mark();
        QElapsedTimer clock;
        clock.start();
        view->clickNamed(QStringLiteral("巡城"));
        QVERIFY(bar->runner->running());
        QVERIFY(waitFor(QStringLiteral("停止")));
        // Either count will do, because the second command may already have gone out by the time
        // the strip is looked at.
        QTRY_VERIFY(view->named(QStringLiteral("巡城  运行中 1/4 ·")) ||
                    view->named(QStringLiteral("巡城  运行中 2/4 ·")));
        grab(QStringLiteral("quickbar-running.png"));
        QTRY_VERIFY(!bar->runner->running());
        // Four commands have three pauses of 300 ms between them, 900 ms in all. The bound is 870
        // to leave room for a timer that fires a little early.
        QVERIFY2(clock.elapsed() >= 3 * 300 - 30, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(f->sentSince(mark), (QStringList{"north", "east", "south", "west"}));
        // The strip goes with the run.
        QTRY_VERIFY(!view->named(QStringLiteral("停止")));
    }

    void stopsOnStopOnASecondTapAndOnADroppedConnection()
    {
        startWindow();
        // Fifty repeats with 300 ms between them take over 14 seconds, so the run is still far
        // from its end whenever a test step stops it.
        addByHand(QStringLiteral("练功"), QStringLiteral("lian ×50"));
        // Once stopped, nothing more goes out: what was sent stays what it was.
        const auto stoppedEarly = [this](int mark) {
            QTRY_VERIFY(!bar->runner->running());
            const QStringList sent = f->sentSince(mark);
            // 700 ms is longer than two pauses between commands, so a run that was still alive
            // would have sent more by then.
            QTest::qWait(700);
            QCOMPARE(f->sentSince(mark), sent);
            // At least one command must have gone out, or the run never began; all fifty would
            // mean that it ended by itself.
            QVERIFY2(!sent.isEmpty() && sent.size() < 50, qPrintable(sent.join(',')));
        };

        // 停止 in the strip.
        int mark = f->mark();
        view->clickNamed(QStringLiteral("练功"));
        QQuickItem *stop = waitFor(QStringLiteral("停止"));
        QVERIFY(stop);
        view->click(stop);
        QTRY_VERIFY(!view->named(QStringLiteral("停止")));
        stoppedEarly(mark);

        // A second tap on the same button.
        mark = f->mark();
        view->clickNamed(QStringLiteral("练功"));
        // 停止 shows that the run has begun, so the next tap on the button is the one that stops it.
        QVERIFY(waitFor(QStringLiteral("停止")));
        view->clickNamed(QStringLiteral("练功"));
        stoppedEarly(mark);

        // While one list runs another does not start.
        addByHand(QStringLiteral("看看"), QStringLiteral("look"));
        mark = f->mark();
        view->clickNamed(QStringLiteral("练功"));
        QVERIFY(waitFor(QStringLiteral("停止")));
        view->clickNamed(QStringLiteral("看看"));
        // Child 0 is 练功, the first button added. It is still the one running after the tap on 看看.
        QVERIFY(bar->runner->isRunning(bar->buttons->child(0)));

        // A dropped connection ends the run.
        f->server.abortAll();
        GameConnection *connection = ClientRoot::of(bar->node())->connection();
        QTRY_VERIFY(connection->connectionLost());
        QTRY_VERIFY(!bar->runner->running());
        // The refused tap was not put off either: even after the first run ended, no "look" was
        // sent.
        QVERIFY(!f->sentSince(mark).contains(QStringLiteral("look")));
    }

    void aQuickButtonsMenuEditsRemovesAndMoves()
    {
        startWindow();
        addByHand(QStringLiteral("甲"), QStringLiteral("a"));
        addByHand(QStringLiteral("乙"), QStringLiteral("b"));
        // Reads the order from the bar's own nodes rather than from the screen. The cast relies on
        // the children of buttons being ui::Button.
        const auto labels = [this] {
            QStringList texts;
            for (int i = 0; i < bar->buttons->childCount(); ++i)
                texts.append(static_cast<ui::Button *>(bar->buttons->child(i))->label()->text());
            return texts;
        };
        QCOMPARE(labels(), (QStringList{"甲", "乙"}));

        longPress(view->named(QStringLiteral("乙")));
        QVERIFY(waitFor(QStringLiteral("编辑")));
        QVERIFY(view->named(QStringLiteral("删除")));
        QVERIFY(view->named(QStringLiteral("右移")));
        grab(QStringLiteral("quickbar-buttonmenu.png"));
        view->clickNamed(QStringLiteral("左移"));
        QTRY_COMPARE(labels(), (QStringList{"乙", "甲"}));

        longPress(view->named(QStringLiteral("乙")));
        view->click(waitFor(QStringLiteral("编辑")));
        QQuickItem *name = waitFor(QStringLiteral("名称"));
        QVERIFY(name);
        QCOMPARE(name->property("text").toString(), QStringLiteral("乙"));
        // An edit keeps the button's place: 乙 stood first, and 丙 is expected there, not at the
        // end.
        fill(QStringLiteral("名称"), QStringLiteral("丙"));
        view->clickNamed(QStringLiteral("保存"));
        QTRY_COMPARE(labels(), (QStringList{"丙", "甲"}));
        dialogGone();

        longPress(view->named(QStringLiteral("甲")));
        // Removal takes effect on this one tap, with no question in between.
        view->click(waitFor(QStringLiteral("删除")));
        QTRY_COMPARE(labels(), QStringList{"丙"});

        // Another character of the same server has a bar of its own; back again, this one's.
        nameCharacter(QStringLiteral("别人"));
        // Compared without waiting, as the bar changes profile within nameCharacter. The items on
        // screen follow a little later, hence the waiting check after it.
        QCOMPARE(labels(), QStringList());
        QTRY_VERIFY(!view->named(QStringLiteral("快捷栏")));
        nameCharacter(QStringLiteral("小虾米"));
        QCOMPARE(labels(), QStringList{"丙"});
    }

    void theDialogRefusesWhatCannotRun()
    {
        startWindow();
        view->clickNamed(QStringLiteral("日志菜单"));
        view->click(waitFor(QStringLiteral("添加快捷指令")));
        QVERIFY(waitFor(QStringLiteral("保存")));
        fill(QStringLiteral("名称"), QStringLiteral("空"));
        // Splits into nothing but blanks, so no command is left to run and saving must be refused.
        fill(QStringLiteral("指令"), QStringLiteral(" ; ; "));
        view->clickNamed(QStringLiteral("保存"));
        QTRY_VERIFY(bar->editorError->shown());
        // The refusal leaves the dialog open with its error, so the player can correct the text;
        // 取消 then closes it without adding a button.
        QVERIFY(bar->editor->shown());
        view->clickNamed(QStringLiteral("取消"));
        QTRY_VERIFY(!view->named(QStringLiteral("名称")));
        QCOMPARE(bar->buttons->childCount(), 0);
    }

    void aDamagedFileIsKeptAsideWithANotice()
    {
        startWindow([this] {
            // The client has not started yet, and QFile does not create missing folders, so the
            // test makes this one.
            QVERIFY(QDir().mkpath(f->dir.filePath(QStringLiteral("data"))));
            QFile file(storePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Cut off inside the JSON, so it cannot be parsed. The file is closed when the hook
            // returns, before the client starts.
            file.write("{\"version\":1,\"profiles\":{");
        });
        QVERIFY(QFile::exists(storePath() + QStringLiteral(".bad")));
        QVERIFY(!QFile::exists(storePath()));
        const auto &launched = ClientRoot::of(bar->node())->notificationLauncher()->launched();
        QVERIFY(std::any_of(launched.begin(), launched.end(), [](const ui::Notification &n) {
            return n.text.contains(QStringLiteral("quickbar.json.bad"));
        }));
        QCOMPARE(bar->buttons->childCount(), 0);
        // The bar remains usable after the damage: the next change writes a new file under the
        // usual name.
        addByHand(QStringLiteral("看"), QStringLiteral("look"));
        QVERIFY(QFile::exists(storePath()));
    }

    void aliasesAreKeptFromTheSettingsPage()
    {
        startWindow();
        f->client->clientRoot()->infoMessage()->openSettings();
        QVERIFY(waitFor(QStringLiteral("添加别名")));
        // Two words are no alias.
        fill(QStringLiteral("别名"), QStringLiteral("g g"));
        fill(QStringLiteral("别名指令"), QStringLiteral("go gate;look"));
        press(QStringLiteral("添加别名"));
        QCOMPARE(bar->aliases().size(), 0);
        // Just the alias is typed again. The commands from the refused try must still be in their
        // field, as the saved alias is expected to hold them.
        fill(QStringLiteral("别名"), QStringLiteral("gg"));
        press(QStringLiteral("添加别名"));
        QTRY_COMPARE(bar->aliases().size(), 1);
        QCOMPARE(bar->aliases().constFirst().commands, QStringLiteral("go gate;look"));
        // The delete button's accessible name carries its alias, which tells the buttons of
        // several aliases apart.
        QVERIFY(waitFor(QStringLiteral("删除别名 gg")));
        grab(QStringLiteral("quickbar-aliases.png"));
        // Kept in the file with the buttons of this character.
        QFile file(storePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("go gate;look"));
        press(QStringLiteral("删除别名 gg"));
        QTRY_COMPARE(bar->aliases().size(), 0);
    }

    void screens_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(390, 844);
        QTest::newRow("sideways") << QSize(844, 390);
        QTest::newRow("tablet") << QSize(1280, 800);
    }
    // Mostly makes pictures at each size. The named buttons must still be reachable there, and
    // cleanup still fails on QML warnings.
    void screens()
    {
        QFETCH(QSize, size);
        startWindow({}, size);
        f->feed(frames::text(QStringLiteral("店小二笑眯眯地迎了上来。"),
                             {entry("买酒", "buy jiu from xiao er"), entry("离开", "west")}));
        for (const char *label : {"练功", "巡城", "沽酒", "回城", "打坐", "疗伤", "看看"})
            addByHand(QString::fromUtf8(label), QStringLiteral("look ×10"));
        // Ten commands have nine pauses, about 2.7 seconds, which outlasts the wait in grab. The
        // strip is therefore in the picture and 停止 is still there to tap.
        view->clickNamed(QStringLiteral("练功"));
        // The size goes into the file names, as in quickbar-390x844-running.png, so one row does
        // not overwrite the pictures of another.
        const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        grab(QStringLiteral("quickbar-%1-running.png").arg(tag));
        view->clickNamed(QStringLiteral("停止"));
        view->clickNamed(QStringLiteral("日志菜单"));
        view->click(waitFor(QStringLiteral("添加快捷指令")));
        QVERIFY(waitFor(QStringLiteral("保存")));
        grab(QStringLiteral("quickbar-%1-dialog.png").arg(tag));
        view->clickNamed(QStringLiteral("取消"));
        dialogGone();
        f->client->clientRoot()->infoMessage()->openSettings();
        QVERIFY(waitFor(QStringLiteral("添加别名")));
        QVERIFY(bar->setAliases({{"gg", "go gate;look"}, {"dz", "dazuo 100 ×3"}}));
        grab(QStringLiteral("quickbar-%1-aliases.png").arg(tag));
    }

    void aliasesRunFromTheCommandLine()
    {
        startWindow();
        QVERIFY(bar->setAliases({{"gg", "go gate;look"}}));
        auto *lac = f->client->home()->logPage->component<home::LogAndChat>();
        // With index 3 a line goes to the game as a command; with index 0, used further down, it
        // goes out with "chat " in front.
        lac->channelDropdown->setCurrentIndex(3);
        int mark = f->mark();
        lac->commandField->setText(QStringLiteral("gg 北"));
        lac->sendCommand();
        QTRY_VERIFY(!bar->runner->running());
        // What is typed after the alias joins its last command: "gg 北" becomes "go gate" and then
        // "look 北".
        QCOMPARE(f->sentSince(mark), (QStringList{"go gate", "look 北"}));
        // A leading "\" sends the line as typed; on a chat channel no alias applies.
        mark = f->mark();
        // The C++ text "\\gg" holds a single backslash, which is taken off before the line is
        // sent.
        lac->commandField->setText(QStringLiteral("\\gg 北"));
        lac->sendCommand();
        lac->channelDropdown->setCurrentIndex(0);
        lac->commandField->setText(QStringLiteral("gg"));
        lac->sendCommand();
        QCOMPARE(f->sentSince(mark), (QStringList{"gg 北", "chat gg"}));
    }
};

// Unlike QTEST_GUILESS_MAIN, this creates an application object with GUI support, which the
// windows need.
QTEST_MAIN(TestQuickBarViews)
#include "tst_quickbarviews.moc"
