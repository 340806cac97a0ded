// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "a11y/AtSpiTree.h"
#include "account/Login.h"
#include "app/Screens.h"
#include "core/ClientRoot.h"
#include "core/InfoMessage.h"
#include "support/Frames.h"
#include "support/MainWindowFixture.h"
#include "support/QmlWarnings.h"
#include "support/TestHttpServer.h"
#include "ui/InputField.h"
#include "ui/PopupLayer.h"
#include "world/Compass.h"
#include "world/RoomRig.h"

#include <QGuiApplication>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// Checks the main window as a client of the accessibility bus sees it: names, roles, states,
// rectangles and the effect of the Press action. main() starts a private X server and sets the
// environment before the application object exists, then runs the tests. A test builds a room rig
// or a bare client, loads the window over it and waits until the application's node turns up on
// the bus; the searches start from that node, so loading comes first. Most results arrive
// asynchronously and are polled for. cleanup() takes the window down before its client and then
// looks at the QML warnings gathered meanwhile.
Q_IMPORT_QML_PLUGIN(JianghuPlugin)

namespace {

using Node = AtSpiTree::Node;

// An X server of the test's own: the offscreen platform has no accessibility bridge, xcb does.
// Xvfb picks a free display and writes its number to a pipe, so parallel runs never collide.
class Xvfb
{
public:
    // Stops the server and reaps it, so no zombie is left. The guard covers both a server never
    // started and a failed fork, each of which leaves m_pid at -1: kill() with -1 would signal
    // every process this user may signal.
    ~Xvfb()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }

    // The display name (":N"), or empty when the server did not start.
    QByteArray start()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return {};
        // A failed fork leaves -1 here. The read loop below then does not run, and start() returns
        // empty.
        m_pid = fork();
        if (m_pid == 0) {
            // The child keeps only the write end. pipe() sets no close-on-exec flag, so that
            // descriptor stays open across the exec and its number can be passed as text.
            close(fds[0]);
            const QByteArray fd = QByteArray::number(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.constData(), "-screen", "0", "1280x1024x24",
                   "-nolisten", "tcp", static_cast<char *>(nullptr));
            // Reached only when the exec failed. _exit() skips the exit handlers and buffered
            // output inherited from the parent, and the closing pipe tells the parent that no
            // number will come.
            _exit(127);
        }
        // The parent has to drop its own copy of the write end. With it open, read() would never
        // see end of file when the child dies early, and the test would hang.
        close(fds[1]);
        QByteArray number;
        char c = 0;
        // Reads one byte at a time up to the newline, end of file or an error. The bytes "99\n"
        // leave "99" in number, and the caller gets ":99".
        while (m_pid > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number.append(c);
        close(fds[0]);
        return number.isEmpty() ? QByteArray() : ':' + number;
    }

private:
    pid_t m_pid = -1;
};

} // namespace

// The real window as a screen reader meets it over the accessibility bus: controls found by
// name and role, pressed through their actions, the password field and covered pages checked.
class TestAtSpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once for the whole class: the bus connection in m_tree is shared by the tests,
        // while windows and clients are made afresh for each.
        MainWindowFixture::prepare();
        QVERIFY2(m_tree.connect(), "no accessibility bus on the session bus");
    }

    void cleanup()
    {
        // The window was loaded with a plain pointer to the client, so it goes first, before the
        // rig or fixture that owns that client. The warnings are checked last so that those raised
        // during teardown count as well.
        m_view.reset();
        m_rig.reset();
        m_client.reset();
        QVERIFY_NO_QML_WARNINGS();
    }

    void pressActionTapsTheControl_data()
    {
        // "name" is the accessible name to look for; an exit of the compass puts its direction
        // before the room's name. "sent" holds the expected commands joined by '|', so "enter
        // tunnel|look" stands for two of them.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sent");
        QTest::newRow("compass exit, named with its direction") << "北：北大街"
                                                                << "north";
        QTest::newRow("diagonal exit") << "西南：马厩"
                                       << "southwest";
        QTest::newRow("occupant") << "店小二"
                                  << "look xiaoer";
        QTest::newRow("other exit in its panel") << "暗道"
                                                 << "enter tunnel|look";
    }
    void pressActionTapsTheControl()
    {
        QFETCH(QString, name);
        QFETCH(QString, sent);
        QVERIFY(enterRoom());
        // This exit is not on the compass itself but in a panel that has to be opened first; until
        // then no showing node carries its name.
        if (name == QStringLiteral("暗道")) {
            m_rig->component<world::Compass>()->openOtherExits();
            QTRY_VERIFY(!showingNamed(name).isEmpty());
        }
        QVERIFY(controlsLocated());
        const QList<Node> found = showingNamed(name);
        // One match exactly: a second node with the same name would leave a reader unsure which to
        // press, and an empty list would make first() invalid.
        QCOMPARE(found.size(), 1);
        QCOMPARE(m_tree.role(found.first()), uint(AtSpiTree::PushButton));
        // sentBy() runs the press and returns the commands that came of it. A failed QVERIFY
        // inside the lambda leaves only the lambda, but the test is still marked as failed.
        QCOMPARE(m_rig->sentBy([&] { QVERIFY(m_tree.doAction(found.first(), "Press")); }),
                 sent.split(QLatin1Char('|')));
    }

    void pressActionSwitchesAToggle()
    {
        m_rig = std::make_unique<RoomRig>();
        // Starts the rig's client fixture alone, not the rig: this test needs the character
        // creation page, which the "202" frame below brings up, and no room.
        QVERIFY(m_rig->f.start());
        QVERIFY(loadWindow());
        m_rig->f.feed(QStringLiteral("{\"code\":\"202\",\"data\":\"\"}"));
        QList<Node> chips;
        // The assignment inside the condition keeps the nodes of the last poll, so chips holds the
        // single match once the macro passes. Asking for the role as well leaves out a plain text
        // of the same name.
        QTRY_VERIFY((chips = showing([&](const Node &node) {
                         return m_tree.name(node) == QStringLiteral("女") &&
                                m_tree.role(node) == AtSpiTree::PushButton;
                     })).size() == 1);
        QVERIFY(controlsLocated());
        const Node chip = chips.first();
        // The chip has to start unchecked, or the Checked state seen after the press would prove
        // nothing.
        QVERIFY(!m_tree.hasState(chip, AtSpiTree::Checked));
        QVERIFY(m_tree.doAction(chip, "Press"));
        QTRY_VERIFY(m_tree.hasState(chip, AtSpiTree::Checked));
    }

    void passwordFieldIsNamedAndKeepsItsText()
    {
        m_rig = std::make_unique<RoomRig>();
        QVERIFY(m_rig->f.start());
        QVERIFY(loadWindow());
        const QString secret = QStringLiteral("s3cret-口令");
        // The text is set on the client's own field object. Whatever the bus then reports has come
        // through the window, which is where the masking is tested.
        m_rig->f.client->screens()->login()->passwordField->setText(secret);
        // The label above the field says 密码 too; the field is the one that masks.
        const auto passwordField = [&](const Node &node) {
            return m_tree.role(node) == AtSpiTree::PasswordText;
        };
        QList<Node> fields;
        QTRY_VERIFY((fields = showing(passwordField)).size() == 1);
        QVERIFY(controlsLocated());
        QCOMPARE(m_tree.name(fields.first()), QStringLiteral("密码"));
        // The length is kept while the characters are not: "s3cret-口令" has 9 characters, so the
        // reader must get 9 as well, none of them revealing the text.
        QCOMPARE(m_tree.text(fields.first()).size(), secret.size());
        QVERIFY(!m_tree.text(fields.first()).contains(secret));
        // Searches the whole tree, hidden nodes included, and both names and texts, so that the
        // password turning up on any other node fails too.
        QVERIFY(m_tree
                    .find(*m_app,
                          [&](const Node &node) {
                              return m_tree.name(node).contains(secret) ||
                                     m_tree.text(node).contains(secret);
                          })
                    .isEmpty());
    }

    void coveredPageIsNotShowing_data()
    {
        // "coverControl" names something that belongs to the cover. Its showing is the sign that
        // the cover is up.
        QTest::addColumn<QString>("cover");
        QTest::addColumn<QString>("coverControl");
        QTest::newRow("alert") << "alert"
                               << "关闭";
        QTest::newRow("world map") << "map"
                                   << "扬州";
        QTest::newRow("popup page") << "popup"
                                    << "关闭";
        QTest::newRow("other exits panel") << "other exits"
                                           << "暗道";
    }
    void coveredPageIsNotShowing()
    {
        QFETCH(QString, cover);
        QFETCH(QString, coverControl);
        QVERIFY(enterRoom());
        const QString exit = QStringLiteral("北：北大街");
        // The exit must be showing before the cover opens; otherwise its absence at the end would
        // pass without any cover having hidden it.
        QCOMPARE(showingNamed(exit).size(), 1);

        // Each branch opens one cover by the route the client uses for it: a server frame for the
        // alert and the map, a direct call for the popup page and, in the last branch, for the
        // other exits panel.
        if (cover == QStringLiteral("alert"))
            m_rig->f.feed(
                frames::game(QStringLiteral("alert"),
                             QStringLiteral("{\"type\":\"4\",\"title\":\"你被点了穴道。\"}")));
        else if (cover == QStringLiteral("map"))
            m_rig->f.feed(
                frames::game(QStringLiteral("new_map"),
                             QStringLiteral("[{\"status\":1,\"name\":\"扬州\",\"cmd\":\"go\"}]")));
        else if (cover == QStringLiteral("popup"))
            m_rig->f.client->clientRoot()->infoMessage()->openSystemDetails(
                QStringLiteral("江湖告示"));
        else
            m_rig->component<world::Compass>()->openOtherExits();

        // Wait for the cover first. Checking for absence too early would look at the uncovered
        // room, where the exit and the occupant still show.
        QTRY_VERIFY(!showingNamed(coverControl).isEmpty());
        QVERIFY(controlsLocated());
        QVERIFY(showingNamed(exit).isEmpty());
        QVERIFY(showingNamed(QStringLiteral("店小二")).isEmpty());
    }

    // The login page after the pages that cover it at start-up: a reader has read the window
    // while they were open, and finds the login controls where they are once they close.
    void controlsShownAfterStartUpPagesAreLocated_data()
    {
        QTest::addColumn<int>("cardliness");
        QTest::addColumn<QString>("coverTitle");
        QTest::newRow("start-up notice") << 1 << "系统信息";
        QTest::newRow("real-name page") << -1 << "实名认证";
    }
    void controlsShownAfterStartUpPagesAreLocated()
    {
        QFETCH(int, cardliness);
        QFETCH(QString, coverTitle);
        // The constructor argument decides which page comes up at start-up: 1 gives the notice, -1
        // the real-name page. No room is needed, so a bare client is used instead of a rig.
        m_client = std::make_unique<ClientFixture>(cardliness);
        QVERIFY(m_client->start());
        QVERIFY(loadWindow(*m_client, false));
        QTRY_VERIFY(!showingNamed(coverTitle).isEmpty());
        // The reader learns every node, shown or not.
        for (const Node &node : m_tree.find(*m_app, [](const Node &) { return true; }))
            m_tree.interfaces(node);

        // Closing has to follow the walk above: the case under test is a node first met while
        // covered and shown only later.
        closePages(*m_client);
        QTRY_VERIFY(!showingNamed(QStringLiteral("登录")).isEmpty());
        QVERIFY(controlsLocated());
        for (const char *name : {"用户名", "登录"}) {
            const QList<Node> found = showingNamed(QString::fromUtf8(name));
            QVERIFY2(!found.isEmpty(), name);
            // A label and its field may share a name, so every match is checked and not just the
            // first.
            for (const Node &node : found)
                QVERIFY2(m_tree.interfaces(node).contains(component()), name);
        }
    }

    // The script store's question hides the rows under it: the one 分享 a reader finds is the
    // dialog's own.
    void confirmationHidesTheRowsUnderIt()
    {
        TestHttpServer store;
        // The store holds a single record, so its list offers a single row with one 分享 button. The
        // count checks further down build on that.
        store.setAnswer(
            QStringLiteral("/tavo/tavoAi/list"),
            R"({"code":"200","result":{"records":[{"id":"1","name":"练剑","info":""}]}})");
        m_client = std::make_unique<ClientFixture>();
        m_client->preferences->setString(QStringLiteral("userName"), QStringLiteral("侠客"));
        // HTTP requests go to the local store while the game connection stays on the fixture's own
        // socket server.
        m_client->useServer(store.base(), m_client->server.wsBase());
        QVERIFY(m_client->start());
        QVERIFY(loadWindow(*m_client, true));
        m_client->client->clientRoot()->infoMessage()->openScriptStore();
        QList<Node> tabs;
        QTRY_VERIFY((tabs = showingButtons(QStringLiteral("我的脚本"))).size() == 1);
        QVERIFY(m_tree.doAction(tabs.first(), "Press"));
        QList<Node> shares;
        QTRY_VERIFY((shares = showingNamed(QStringLiteral("分享"))).size() == 1);
        QVERIFY(controlsLocated());
        QVERIFY(m_tree.doAction(shares.first(), "Press"));

        QTRY_VERIFY(!showingNamed(QStringLiteral("取消")).isEmpty());
        QVERIFY(controlsLocated());
        // The count is 1 before and after the question opens, but for different nodes: first the
        // row's button, now the dialog's. A row still showing underneath would make it 2.
        QCOMPARE(showingNamed(QStringLiteral("分享")).size(), 1);
        for (const char *under : {"删除", "离线挂机", "练剑", "我的脚本"})
            QVERIFY2(showingNamed(QString::fromUtf8(under)).isEmpty(), under);
        // The row's button is still in the tree and has merely lost the Showing state, so the
        // empty results above come from hiding and not from the row being gone.
        QVERIFY(!m_tree.named(*m_app, QStringLiteral("删除")).isEmpty());
        // Declined, the rows are back.
        QVERIFY(m_tree.doAction(showingNamed(QStringLiteral("取消")).first(), "Press"));
        QTRY_VERIFY(!showingNamed(QStringLiteral("删除")).isEmpty());
        QVERIFY(showingNamed(QStringLiteral("取消")).isEmpty());
    }

private:
    static QString component() { return QStringLiteral("org.a11y.atspi.Component"); }

    static void closePages(ClientFixture &f)
    {
        // Closes the last child first and reads the count again each time round. This ends only
        // because close() takes the page out of the layer at once; a delayed removal would loop
        // forever.
        ui::PopupLayer *popups = f.client->popups();
        while (popups->childCount() > 0)
            popups->close(popups->child(popups->childCount() - 1));
    }

    // Shorthand for the tests that use a rig; m_rig must already be set.
    bool loadWindow() { return loadWindow(m_rig->f, true); }
    bool loadWindow(ClientFixture &f, bool closeFirstPages)
    {
        // Clearing before the load makes the warnings checked in cleanup() belong to this window
        // alone.
        QmlWarnings::clear();
        m_view = std::make_unique<MainWindowFixture>();
        if (!m_view->load(f.client.get()))
            return false;
        // The first pages the client opens cover the screen until they are closed.
        if (closeFirstPages)
            closePages(f);
        // The predicate stores its result in m_app, which is filled only when this returns true.
        // The searches dereference m_app unchecked, so a caller must stop when loading fails.
        return QTest::qWaitFor([&] { return (m_app = m_tree.application()).has_value(); }, 10000);
    }

    // What a reader cannot place: every showing node must have a Component (as the reader first
    // learnt its interfaces) and a rectangle inside its window.
    QStringList unlocatedControls()
    {
        QStringList faults;
        // Each top-level child of the application is taken as a window, and its nodes are measured
        // against that window's own rectangle.
        for (const Node &window : m_tree.children(*m_app)) {
            const QRect area = m_tree.extents(window);
            const QList<Node> shown = m_tree.find(window, [&](const Node &node) {
                return m_tree.hasState(node, AtSpiTree::Showing);
            });
            for (const Node &node : shown) {
                const QRect place = m_tree.extents(node);
                // A missing Component is reported before the rectangle is judged. In a window of
                // 400x800 at 0,0, a node at 380,10 sized 50x20 ends at 430 and is listed as "at
                // 380,10 50x20 in 400x800".
                if (!m_tree.interfaces(node).contains(component()))
                    faults.append(m_tree.name(node) + QStringLiteral(": no Component"));
                else if (place.isEmpty() || !area.contains(place))
                    faults.append(m_tree.name(node) + QStringLiteral(": at %1,%2 %3x%4 in %5x%6")
                                                          .arg(place.x())
                                                          .arg(place.y())
                                                          .arg(place.width())
                                                          .arg(place.height())
                                                          .arg(area.width())
                                                          .arg(area.height()));
            }
        }
        return faults;
    }
    bool controlsLocated()
    {
        QStringList faults;
        // Polls because bus and layout lag behind the client. Each round replaces the list, so the
        // warning names what was still wrong at the last look, after 5 seconds.
        if (QTest::qWaitFor([&] { return (faults = unlocatedControls()).isEmpty(); }, 5000))
            return true;
        qWarning("%s", qPrintable(faults.join(QStringLiteral("; "))));
        return false;
    }

    bool enterRoom()
    {
        m_rig = std::make_unique<RoomRig>();
        if (!m_rig->start() || !loadWindow())
            return false;
        // The key tells the two kinds of entry apart: exits carry their command under "cmd",
        // occupants their identifier under "id", which turns up again in "look xiaoer".
        const auto exit = [](const char *name, const char *key, const char *value) {
            return RoomRig::entry(QString::fromUtf8(name), QString::fromUtf8(key),
                                  QString::fromUtf8(value));
        };
        m_rig->feed(QStringLiteral("mapName"), QStringLiteral("悦来客栈"));
        m_rig->feed(QStringLiteral("mapOut"),
                    QJsonArray{exit("北大街", "cmd", "north"), exit("马厩", "cmd", "southwest")});
        m_rig->feed(QStringLiteral("mapOtherOut"), QJsonArray{exit("暗道", "cmd", "enter tunnel")});
        m_rig->feed(QStringLiteral("mapDataNpc"), QJsonArray{exit("店小二", "id", "xiaoer")});
        // The occupant is fed last, so its showing on the bus is taken as the sign that the whole
        // room is in place.
        return QTest::qWaitFor([&] { return !showingNamed(QStringLiteral("店小二")).isEmpty(); },
                               10000);
    }

    QList<Node> showing(const std::function<bool(const Node &)> &match)
    {
        // The match runs before the state test, so the state is asked for only on nodes that
        // already fit. m_app must hold a value here.
        return m_tree.find(*m_app, [&](const Node &node) {
            return match(node) && m_tree.hasState(node, AtSpiTree::Showing);
        });
    }
    QList<Node> showingButtons(const QString &name)
    {
        return showing([&](const Node &node) {
            return m_tree.name(node) == name && m_tree.role(node) == AtSpiTree::PushButton;
        });
    }
    QList<Node> showingNamed(const QString &name)
    {
        return showing([&](const Node &node) { return m_tree.name(node) == name; });
    }

    AtSpiTree m_tree;
    // Empty until loadWindow() succeeds; set anew for each window.
    std::optional<Node> m_app;
    std::unique_ptr<RoomRig> m_rig;
    std::unique_ptr<ClientFixture> m_client;
    // Declared after both possible owners of the client, so it is destroyed before them even when
    // cleanup() has not reset it.
    std::unique_ptr<MainWindowFixture> m_view;
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        qWarning("tst_atspi needs a session bus: run it through tools/test");
        return 1;
    }
    // Declared before the application object, so that it is destroyed after it and the display
    // outlives its user.
    Xvfb xvfb;
    const QByteArray display = xvfb.start();
    if (display.isEmpty()) {
        qWarning("tst_atspi could not start Xvfb");
        return 1;
    }
    // These have to be set before QGuiApplication is constructed, since the platform plugin is
    // chosen and connected there. The accessibility variable turns the bridge on even if no
    // assistive tool has announced itself.
    qputenv("DISPLAY", display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    qunsetenv("WAYLAND_DISPLAY");
    QGuiApplication app(argc, argv);
    TestAtSpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_atspi.moc"
