#include "DemoServer.h"
#include "support/ClientFixture.h"
#include "support/MainWindowFixture.h"
#include "support/QmlWarnings.h"
#include "ui/Notifier.h"

#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// A failed check inside a helper ends the test function too.
#define CHECKED(call)                                                                              \
    do {                                                                                           \
        call;                                                                                      \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

Q_IMPORT_QML_PLUGIN(JianghuPlugin)

namespace {

const QString appcode = QStringLiteral("0f1e2d3c4b5a69780f1e2d3c4b5a6978");

QPointF centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

// The rooms and people of the demo world, as the server loads them.
struct WorldText
{
    QJsonObject rooms;
    QJsonArray npcs;

    static WorldText load()
    {
        QFile file(QStringLiteral(":/jianghudemo/world.json"));
        WorldText world;
        if (!file.open(QIODevice::ReadOnly))
            return world;
        const QJsonObject doc = QJsonDocument::fromJson(file.readAll()).object();
        for (const QJsonValue &room : doc.value(QLatin1String("rooms")).toArray())
            world.rooms.insert(room[QLatin1String("id")].toString(), room);
        world.npcs = doc.value(QLatin1String("npcs")).toArray();
        return world;
    }
    QJsonObject room(const QString &id) const { return rooms.value(id).toObject(); }
    QString name(const QString &id) const { return room(id)[QLatin1String("name")].toString(); }
    QJsonObject npcIn(const QString &roomId) const
    {
        for (const QJsonValue &npc : npcs) {
            if (npc[QLatin1String("room")].toString() == roomId)
                return npc.toObject();
        }
        return {};
    }
    // The room an exit of from leads to.
    QString exitTo(const QString &from, const QString &cmd) const
    {
        for (const QJsonValue &exit : room(from)[QLatin1String("exits")].toArray()) {
            if (exit[QLatin1String("cmd")].toString() == cmd)
                return exit[QLatin1String("to")].toString();
        }
        return {};
    }
};

// Where a compass exit sits relative to the room in the middle: -1, 0 or 1 on each axis.
QPoint compassSide(const QString &cmd)
{
    QPoint side;
    if (cmd.startsWith(QLatin1String("north")))
        side.setY(-1);
    if (cmd.startsWith(QLatin1String("south")))
        side.setY(1);
    if (cmd.contains(QLatin1String("east")))
        side.setX(1);
    if (cmd.contains(QLatin1String("west")))
        side.setX(-1);
    return side;
}

int sign(qreal value, qreal slack)
{
    return value > slack ? 1 : (value < -slack ? -1 : 0);
}

} // namespace

// A new player plays the real window against the demo server, only through what is on screen:
// real name, login, character creation, home, a walk, a chat line, a look, and back home.
class TestPlaythrough : public QObject
{
    Q_OBJECT

    QList<QQuickItem *> named(const QString &name) { return m_view->itemsNamed(name); }

    // The visible controls of that name (labels inside them and beside them left out).
    QList<QQuickItem *> controls(const QString &name,
                                 const char *className = "QQuickAbstractButton")
    {
        QList<QQuickItem *> found;
        for (QQuickItem *item : named(name)) {
            if (item->inherits(className))
                found.append(item);
        }
        return found;
    }
    // The one visible control of that name; null while there is none or more than one.
    QQuickItem *control(const QString &name, const char *className = "QQuickAbstractButton")
    {
        const QList<QQuickItem *> found = controls(name, className);
        return found.size() == 1 ? found.first() : nullptr;
    }
    QQuickItem *field(const QString &name) { return control(name, "QQuickTextInput"); }

    void click(QQuickItem *item) { m_view->click(item); }
    // The centre lies in the window and inside every clipping item above it.
    bool onScreen(QQuickItem *item) const
    {
        const QPointF centre = centreOf(item);
        if (!QRectF(0, 0, m_window->width(), m_window->height()).contains(centre))
            return false;
        for (QQuickItem *above = item->parentItem(); above; above = above->parentItem()) {
            if (above->clip() && !above->mapRectToScene(above->boundingRect()).contains(centre))
                return false;
        }
        return true;
    }
    // Waits for the one control of that name to be on screen and at rest (the log scrolls a new
    // line in a moment after it arrives), then taps it.
    void tap(const QString &name)
    {
        QQuickItem *item = nullptr;
        QPointF last;
        int still = 0;
        const auto settled = [&] {
            item = control(name);
            if (!item || !onScreen(item)) {
                still = 0;
                return false;
            }
            const QPointF centre = centreOf(item);
            still = centre == last ? still + 1 : 0;
            last = centre;
            return still >= 2;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(settled(), qPrintable(name), 5000);
        click(item);
    }
    // Taps the field and types: Latin keys one by one, other text as one commit of the input
    // method, as a phone keyboard sends it.
    void type(QQuickItem *input, const QString &text)
    {
        click(input);
        QTRY_VERIFY(input->hasActiveFocus());
        qsizetype i = 0;
        while (i < text.size()) {
            if (text.at(i).unicode() < 0x80) {
                QTest::keyClick(m_window, text.at(i).toLatin1());
                ++i;
                continue;
            }
            qsizetype end = i;
            while (end < text.size() && text.at(end).unicode() >= 0x80)
                ++end;
            QInputMethodEvent commit;
            commit.setCommitString(text.mid(i, end - i));
            QCoreApplication::sendEvent(m_window->focusObject(), &commit);
            i = end;
        }
        QCOMPARE(input->property("text").toString(), text);
    }

    void shot(const QString &name)
    {
        const QString folder = qEnvironmentVariable("JIANGHU_SHOTS");
        if (folder.isEmpty())
            return;
        // Pictures of a screen show the screen, not a passing toast (unless that is the point).
        if (!name.contains(QLatin1String("toast"))) {
            while (m_fixture->client->notifier()->rowCount() > 0)
                m_fixture->client->notifier()->dismiss(0);
        }
        QTest::qWait(50);
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(m_view->grab(QDir(folder).filePath(name + QStringLiteral(".png"))));
    }

    // The room in the middle of the compass, with each compass exit on its own side of it.
    void verifyCompass(const QString &roomId)
    {
        QQuickItem *centre = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((centre = control(m_world.name(roomId))) != nullptr,
                                  qPrintable(roomId), 5000);
        const QPointF middle = centreOf(centre);
        int sides = 0;
        for (const QJsonValue &exit : m_world.room(roomId)[QLatin1String("exits")].toArray()) {
            const QPoint side = compassSide(exit[QLatin1String("cmd")].toString());
            if (side.isNull())
                continue;
            const QString to = m_world.name(exit[QLatin1String("to")].toString());
            QQuickItem *button = control(to);
            QVERIFY2(button, qPrintable(to));
            const QPointF offset = centreOf(button) - middle;
            const auto where = [&](int x, int y) {
                return QStringLiteral("%1 at (%2, %3)").arg(to).arg(x).arg(y);
            };
            QCOMPARE(where(sign(offset.x(), centre->width() / 2),
                           sign(offset.y(), centre->height() / 2)),
                     where(side.x(), side.y()));
            ++sides;
        }
        QVERIFY(sides > 0);
        const QString description = m_world.room(roomId)[QLatin1String("desc")].toString();
        QTRY_COMPARE(named(description).size(), 1);
    }

private slots:
    void initTestCase()
    {
        MainWindowFixture::prepare();
        m_world = WorldText::load();
        QVERIFY(!m_world.rooms.isEmpty());
    }

    void init()
    {
        QmlWarnings::clear();
        m_data = std::make_unique<QTemporaryDir>();
        QProcessEnvironment env;
        env.insert(QStringLiteral("JIANGHU_DEMO_APPCODE"), appcode);
        QString error;
        auto settings = demo::ServerSettings::load(m_data->path(), env, &error);
        QVERIFY2(settings, qPrintable(error));
        m_server = std::make_unique<demo::DemoServer>(*settings);
        QVERIFY2(m_server->start(QHostAddress::LocalHost, 0, &error), qPrintable(error));

        // No real-name result stored yet.
        m_fixture = std::make_unique<ClientFixture>(-1);
        const QString port = QString::number(m_server->port());
        m_fixture->deployment.cardAppcode = appcode;
        m_fixture->useServer(QStringLiteral("http://127.0.0.1:") + port,
                             QStringLiteral("ws://127.0.0.1:%1/wsTest").arg(port));
        QVERIFY(m_fixture->startClient());

        m_view = std::make_unique<MainWindowFixture>();
        QVERIFY(m_view->load(m_fixture->client.get()));
        m_window = m_view->window();
        m_window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }

    void cleanup()
    {
        // What the player saw when a check failed.
        if (QTest::currentTestFailed() && m_window)
            shot(QStringLiteral("failed"));
        m_window = nullptr;
        m_view.reset();
        m_fixture.reset();
        m_server.reset();
        const QStringList warnings = QmlWarnings::take();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    void newPlayerPlaysFromRealNameToTheWorldAndBack()
    {
        const QString character = QStringLiteral("柳如烟");
        CHECKED(startUpAndRealName());
        CHECKED(loginAndCreate(character));
        CHECKED(walkChatLookAndReturn(character));
    }

private:
    void startUpAndRealName()
    {
        // The start-up text lies over the real-name page.
        QQuickItem *close = nullptr;
        QTRY_VERIFY((close = control(QStringLiteral("关闭"))) != nullptr);
        QQuickItem *name = field(QStringLiteral("姓名"));
        QQuickItem *number = field(QStringLiteral("身份证号"));
        QVERIFY(name && number);
        QVERIFY(control(QStringLiteral("认证")));
        QVERIFY(control(QStringLiteral("关闭实名认证")));
        CHECKED(shot(QStringLiteral("01-startup")));
        click(name);
        QTest::qWait(20);
        QVERIFY2(!name->hasActiveFocus(), "a tap went through the start-up page");

        click(close);
        QTRY_VERIFY(controls(QStringLiteral("关闭")).isEmpty());
        QCOMPARE(field(QStringLiteral("姓名")), name);

        CHECKED(type(name, QStringLiteral("王 五")));
        CHECKED(type(number, QStringLiteral("110101199003071233")));
        CHECKED(shot(QStringLiteral("02-realname")));
        CHECKED(tap(QStringLiteral("认证")));
        QTRY_VERIFY_WITH_TIMEOUT(!named(QStringLiteral("通知： 实名认证成功！")).isEmpty(), 5000);
        QTRY_VERIFY(controls(QStringLiteral("姓名"), "QQuickTextInput").isEmpty());
        QVERIFY(controls(QStringLiteral("关闭实名认证")).isEmpty());
        QCOMPARE(m_fixture->preferences->getInt(QStringLiteral("cardliness")), 1);
    }

    void loginAndCreate(const QString &character)
    {
        QQuickItem *user = field(QStringLiteral("用户名"));
        QQuickItem *password = field(QStringLiteral("密码"));
        QVERIFY(user && password);
        CHECKED(type(user, QStringLiteral("江湖 新客")));
        CHECKED(type(password, QStringLiteral("Qing feng 7")));
        CHECKED(shot(QStringLiteral("03-login")));
        CHECKED(tap(QStringLiteral("登录")));

        QQuickItem *name = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((name = field(QStringLiteral("角色名称"))) != nullptr, 5000);
        QVERIFY(controls(QStringLiteral("用户名"), "QQuickTextInput").isEmpty());
        // The real-name toast may still lie over the name field; it must not swallow the tap.
        if (!named(QStringLiteral("通知： 实名认证成功！")).isEmpty())
            CHECKED(shot(QStringLiteral("04-creation-toast")));
        CHECKED(type(name, character));
        for (const QString &choice : {QStringLiteral("女"), QStringLiteral("推荐三")}) {
            QQuickItem *chip = control(choice);
            QVERIFY2(chip, qPrintable(choice));
            click(chip);
            QTRY_VERIFY2(chip->property("highlighted").toBool(), qPrintable(choice));
        }
        QVERIFY(control(QStringLiteral("男")));
        QVERIFY(!control(QStringLiteral("男"))->property("highlighted").toBool());
        CHECKED(shot(QStringLiteral("04-creation")));
        CHECKED(tap(QStringLiteral("创建角色")));

        // Home: the bar the server sends, the character card, the welcome in the log.
        QTRY_VERIFY_WITH_TIMEOUT(control(QStringLiteral("闯荡江湖")), 5000);
        QVERIFY(controls(QStringLiteral("角色名称"), "QQuickTextInput").isEmpty());
        QTRY_COMPARE(named(character).size(), 1);
        QTRY_VERIFY(!named(QStringLiteral("欢迎来到扬州城，%1！点「闯荡江湖」四处走走，点「任务」"
                                          "看看能做些什么。")
                               .arg(character))
                         .isEmpty());
        CHECKED(shot(QStringLiteral("05-home")));
    }

    void walkChatLookAndReturn(const QString &character)
    {
        const QString start = QStringLiteral("guangchang");
        const QString startName = m_world.name(start);
        const QJsonObject teller = m_world.npcIn(start);
        const QString tellerName = teller[QLatin1String("name")].toString();
        QVERIFY(!tellerName.isEmpty());

        CHECKED(tap(QStringLiteral("闯荡江湖")));
        CHECKED(verifyCompass(start));
        QTRY_VERIFY(control(tellerName));
        QVERIFY(controls(QStringLiteral("闯荡江湖")).isEmpty());
        CHECKED(shot(QStringLiteral("06-room")));

        // One step north: the new room in the middle, the old one now the exit to the south.
        const QString next = m_world.exitTo(start, QStringLiteral("north"));
        QVERIFY(!next.isEmpty());
        CHECKED(tap(m_world.name(next)));
        QTRY_COMPARE_WITH_TIMEOUT(
            named(m_world.room(next)[QLatin1String("desc")].toString()).size(), 1, 5000);
        CHECKED(verifyCompass(next));
        QVERIFY(controls(tellerName).isEmpty());
        QTRY_VERIFY(!named(QStringLiteral("你向北走去。")).isEmpty());
        CHECKED(shot(QStringLiteral("07-walked")));

        // A chat line on the default channel, read in the chat panel.
        QQuickItem *channel = control(QStringLiteral("频道"), "QQuickComboBox");
        QVERIFY(channel);
        QCOMPARE(channel->property("displayText").toString(), QStringLiteral("闲聊"));
        QQuickItem *command = field(QStringLiteral("命令"));
        QVERIFY(command);
        CHECKED(type(command, QStringLiteral("大家好")));
        CHECKED(tap(QStringLiteral("发送")));
        QTRY_COMPARE(command->property("text").toString(), QString());
        CHECKED(tap(QStringLiteral("切换聊天")));
        // The line reads channel, sender, then the text after a colon.
        QTRY_VERIFY_WITH_TIMEOUT(!named(QStringLiteral("：大家好")).isEmpty(), 5000);
        QTRY_VERIFY(control(character));
        QVERIFY(!named(QStringLiteral("【闲聊】")).isEmpty());
        CHECKED(shot(QStringLiteral("08-chat")));
        CHECKED(tap(QStringLiteral("切换日志")));
        QTRY_VERIFY(control(QStringLiteral("切换聊天")));

        // Back to the square, a look at the storyteller, then a word with him.
        CHECKED(tap(startName));
        CHECKED(tap(tellerName));
        const QString looked =
            tellerName + QLatin1Char('\n') + teller[QLatin1String("desc")].toString();
        QTRY_VERIFY_WITH_TIMEOUT(!named(looked).isEmpty(), 5000);
        CHECKED(tap(QStringLiteral("交谈")));
        const QJsonArray lines = teller[QLatin1String("talk")].toArray();
        QVERIFY(!lines.isEmpty());
        const auto spoken = [&] {
            for (const QJsonValue &line : lines) {
                if (!named(line.toString()).isEmpty())
                    return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(spoken(), 5000);
        CHECKED(shot(QStringLiteral("09-look")));

        // The top bar's back control: the server sends the player home.
        CHECKED(tap(QStringLiteral("返回")));
        QTRY_VERIFY_WITH_TIMEOUT(control(QStringLiteral("闯荡江湖")), 5000);
        QVERIFY(controls(startName).isEmpty());
        QVERIFY(controls(tellerName).isEmpty());
        QCOMPARE(named(character).size(), 1);
        CHECKED(shot(QStringLiteral("10-home-again")));
    }

    WorldText m_world;
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<demo::DemoServer> m_server;
    std::unique_ptr<ClientFixture> m_fixture;
    std::unique_ptr<MainWindowFixture> m_view;
    QQuickWindow *m_window = nullptr;
};

QTEST_MAIN(TestPlaythrough)
#include "tst_playthrough.moc"
