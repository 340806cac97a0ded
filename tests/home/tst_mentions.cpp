// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ClientRoot.h"
#include "core/InfoMessage.h"
#include "home/DesktopNotifications.h"
#include "home/Home.h"
#include "home/HomeStatusPanel.h"
#include "home/LogAndChat.h"
#include "home/Mentions.h"
#include "settings/MentionSettings.h"
#include "settings/SettingsPanel.h"
#include "support/ClientFixture.h"
#include "support/Frames.h"
#include "support/MainWindowFixture.h"
#include "support/QmlWarnings.h"
#include "support/WindowRig.h"
#include "ui/PopupLayer.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDateTime>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Exercises name and word matching from the bare objects up to the drawn window. The first two
// tests drive Mentions and DesktopNotifications directly, with the clock, window state and sender
// replaced by lambdas. The later ones feed server frames into a running client and observe the
// result where it comes out: as calls on a fake D-Bus service, in the stored preferences, or as
// the background of a log line. Tests that need the player's name in the client set it on the
// status panel's nickName after entering home, before feeding any line.
Q_IMPORT_QML_PLUGIN(JianghuPlugin)

using home::DesktopNotifications;
using home::Mentions;

namespace {

// Builds a chat frame as the server would send it. The id is made from the nick, so 张三 becomes u张三
// and two lines from the same nick share one sender.
QString chat(const QString &nick, const QString &text)
{
    const QJsonObject line{
        {"id", "u" + nick}, {"changleName", "闲聊"}, {"message", text}, {"nickName", nick}};
    return frames::game(QStringLiteral("messageInfo"), line);
}

} // namespace

// A stand-in for the desktop's notification server on the session bus.
class FakeNotificationServer : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Call
    {
        QString app;
        quint32 replaces;
        QString summary;
        QString body;
    };
    QList<Call> calls;

public slots:
    // Qt derives the D-Bus signature from these parameter types, so changing one would stop
    // callers from finding the method. The unnamed parameters are there only to complete that
    // signature. message() and connection() are valid here because the slot is being run by a
    // D-Bus call.
    quint32 Notify(const QString &app, quint32 replaces, const QString &, const QString &summary,
                   const QString &body, const QStringList &, const QVariantMap &, int)
    {
        // Other tests of the suite share the session bus; only this process's calls count.
        if (message().service() == connection().baseService())
            calls.append({app, replaces, summary, body});
        // The size is taken after the append, so the first recorded call gets id 41 and the second
        // 42. A call from another process is not recorded but still gets an answer.
        return quint32(calls.size() + 40);
    }
};

// Lines that concern the player are highlighted, and reach the desktop while the window is not
// looked at: at most one per kind in 10 s, one shown at a time, none when turned off.
class TestMentions : public QObject
{
    Q_OBJECT

    struct Sent
    {
        QString title;
        QString body;
        quint32 replaces;
    };

private slots:
    void initTestCase() { MainWindowFixture::prepare(); }

    // Qt Test runs this first, then runs the test of the same name once for each row.
    void matchesTheNameAndTheWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("matches");
        QTest::newRow("the name") << "柳如烟，你过来一下" << true;
        QTest::newRow("a word") << "华山论剑明日开始" << true;
        QTest::newRow("a latin word, any case") << "who has the SWORD?" << true;
        QTest::newRow("neither") << "今天天气不错" << false;
        QTest::newRow("part of the name only") << "柳树下" << false;
        QTest::newRow("empty") << "" << false;
    }
    void matchesTheNameAndTheWords()
    {
        QFETCH(QString, text);
        QFETCH(bool, matches);
        ui::Node page;
        Mentions mentions(&page, nullptr);
        mentions.setCharacterName(QStringLiteral("柳如烟"));
        // Full-width and plain commas both separate words, spaces around a word are trimmed and
        // empty pieces are dropped. This input therefore gives exactly two words.
        mentions.setWords(Mentions::splitWords(QStringLiteral(" 华山，sword ,, ")));
        QCOMPARE(mentions.words(), (QStringList{"华山", "sword"}));
        QCOMPARE(mentions.matches(text), matches);
    }

    void paceAndOneAtATime()
    {
        QObject owner;
        DesktopNotifications notifications(&owner);
        QList<Sent> sent;
        // The clock lambda holds a reference to this variable, so adding to it moves time for the
        // object without any waiting.
        qint64 now = 1'000'000;
        bool active = false;
        quint32 nextId = 7;
        notifications.setClock([&now] { return now; });
        notifications.setWindowActive([&active] { return active; });
        notifications.setSend([&](const QString &title, const QString &body, quint32 replaces,
                                  std::function<void(quint32)> done) {
            sent.append({title, body, replaces});
            // The id is handed back before notify() returns, so the next notification already
            // knows which one to replace. The ids run 7, 8, 9.
            done(nextId++);
        });
        using Kind = DesktopNotifications::Kind;
        QVERIFY(notifications.notify(Kind::Mention, "张三 提到了你", "柳如烟，来"));
        // The same kind again within 10 s: dropped; another kind goes, replacing the first.
        now += 9'999;
        // The clock reads 1,009,999 here, 9,999 ms after the first mention, which is still too
        // early.
        QVERIFY(!notifications.notify(Kind::Mention, "李四 提到了你", "柳如烟？"));
        QVERIFY(notifications.notify(Kind::Fight, "江湖", "战斗开始了"));
        now += 1;
        // Exactly 10,000 ms after the first mention is enough. It also shows that the dropped
        // attempt did not restart the interval, and that the fight sent 1 ms earlier does not
        // count against mentions.
        QVERIFY(notifications.notify(Kind::Mention, "李四 提到了你", "柳如烟！"));
        QCOMPARE(sent.size(), 3);
        // Zero means there is nothing to replace. After that each notification carries the id
        // given to the one sent before it, whatever its kind.
        QCOMPARE(sent.at(0).replaces, 0u);
        QCOMPARE(sent.at(1).replaces, 7u);
        QCOMPARE(sent.at(2).replaces, 8u);
        QCOMPARE(sent.at(2).body, QStringLiteral("柳如烟！"));
        // Looking at the window, or turned off: nothing.
        now += 20'000;
        // Connection has not been sent yet in this test, so the pace cannot be the reason for the
        // refusal.
        active = true;
        QVERIFY(!notifications.notify(Kind::Connection, "江湖", "与服务器的连接已断开"));
        active = false;
        notifications.setEnabled(false);
        QVERIFY(!notifications.notify(Kind::Connection, "江湖", "与服务器的连接已断开"));
        QCOMPARE(sent.size(), 3);
    }

    void chatThatNamesThePlayerReachesTheDesktop()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            QSKIP("no session bus (tools/test runs the suite in one)");
        FakeNotificationServer server;
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                                   QDBusConnection::ExportAllSlots));
        // Registration fails if another process already owns this name, and the test then stops
        // here instead of counting calls that went elsewhere.
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.Notifications")));

        ClientFixture f;
        QVERIFY(f.start());
        f.enterHome();
        auto *mentions = f.client->home()->logPage->component<Mentions>();
        QVERIFY(mentions);
        f.client->home()->homePage->component<home::HomeStatusPanel>()->nickName->setText(
            QStringLiteral("柳如烟"));
        mentions->notifications->setWindowActive([] { return false; });

        // Of these four lines only the third may get through: the first does not name the player,
        // the second is the player's own, and the fourth falls within the interval started by the
        // third.
        f.feed(chat(QStringLiteral("张三"), QStringLiteral("今天天气不错")));
        f.feed(chat(QStringLiteral("柳如烟"), QStringLiteral("我是柳如烟")));
        f.feed(chat(QStringLiteral("张三"), QStringLiteral("柳如烟 <b>快来</b>")));
        f.feed(chat(QStringLiteral("李四"), QStringLiteral("柳如烟又来了")));
        QTRY_COMPARE(server.calls.size(), 1);
        // The calls arrive asynchronously, so a wrong extra one could come after the first. The
        // wait gives it time to show up.
        QTest::qWait(200);
        QCOMPARE(server.calls.size(), 1);
        QCOMPARE(server.calls.at(0).app, QStringLiteral("江湖"));
        QCOMPARE(server.calls.at(0).summary, QStringLiteral("张三 提到了你"));
        // Server text never becomes the desktop's markup.
        QCOMPARE(server.calls.at(0).body, QStringLiteral("柳如烟 &lt;b&gt;快来&lt;/b&gt;"));

        // After the pause the next one replaces the one shown.
        qint64 later = QDateTime::currentMSecsSinceEpoch() + DesktopNotifications::IntervalMs;
        mentions->notifications->setClock([&later] { return later; });
        f.feed(chat(QStringLiteral("李四"), QStringLiteral("柳如烟在吗")));
        QTRY_COMPARE(server.calls.size(), 2);
        QCOMPARE(server.calls.at(1).replaces, 41u);

        // Turned off in the settings: nothing more, even after the pause.
        mentions->setNotificationsOn(false);
        // The fallback is 1, so reading 0 proves that the value was really stored.
        QCOMPARE(f.preferences->getInt(Mentions::NotificationsKey, 1), 0);
        later += 2 * DesktopNotifications::IntervalMs;
        f.feed(chat(QStringLiteral("李四"), QStringLiteral("柳如烟？")));
        QTest::qWait(200);
        QCOMPARE(server.calls.size(), 2);
        bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
    }

    void theSettingsPageKeepsTheWordsAndTheSwitch()
    {
        ClientFixture f;
        QVERIFY(f.start());
        f.enterHome();
        f.client->clientRoot()->infoMessage()->openSettings();
        // The popup opened last is the last child of the layer, which here is the settings page.
        ui::Node *page = f.client->popups()->child(f.client->popups()->childCount() - 1);
        auto *settings = page->component<settings::SettingsPanel>()->mentionSettings;
        QVERIFY(settings);
        // The input mixes a full-width comma, a double space and a repeated word. Applying it
        // leaves each word once, in order, joined by single spaces, both in the field and in the
        // preferences.
        settings->wordsField->setText(QStringLiteral("华山，  比武 华山"));
        settings->applyWords();
        QCOMPARE(settings->wordsField->text(), QStringLiteral("华山 比武"));
        QCOMPARE(f.preferences->getString(Mentions::WordsKey), QStringLiteral("华山 比武"));
        auto *mentions = f.client->home()->logPage->component<Mentions>();
        // The new words already work in the log page's Mentions, with no restart in between.
        QVERIFY(mentions->matches(QStringLiteral("明日比武")));

        // The label names what a tap will do, not the current state, so it offers to turn
        // notifications off while they are on.
        QCOMPARE(settings->notificationsButton->label()->text(), QStringLiteral("关闭系统通知"));
        settings->notificationsButton->tap();
        QCOMPARE(settings->notificationsButton->label()->text(), QStringLiteral("打开系统通知"));
        QVERIFY(!mentions->notificationsOn());
        QVERIFY(!mentions->notifications->enabled());
        QCOMPARE(f.preferences->getInt(Mentions::NotificationsKey, 1), 0);
    }

    void trimmedLinesLeaveTheirHighlightBehindSafely()
    {
        // Lines that go at the cap take their node with them while their delegate may still be
        // drawn: the highlight must read that as "no line", never the node that was.
        WindowRig rig;
        QVERIFY(rig.start());
        rig.f.enterHome();
        rig.closePopups();
        rig.f.client->home()->homePage->component<home::HomeStatusPanel>()->nickName->setText(
            QStringLiteral("柳如烟"));
        auto *lac = rig.f.client->home()->logPage->component<home::LogAndChat>();
        lac->toggleLogAndChat();
        // Each round adds a chat line and a game line, both naming the player. The 60 rounds
        // beyond the limit force old highlighted lines out.
        for (int i = 0; i < home::LogAndChat::ChatLimit + 60; ++i) {
            rig.f.feed(chat(QStringLiteral("张三"), QStringLiteral("柳如烟 第%1句").arg(i)));
            rig.f.feed(frames::text(QStringLiteral("柳如烟 第%1行").arg(i)));
            // Letting the window draw every 20 rounds creates delegates along the way, so lines
            // are trimmed while they have something on screen.
            if (i % 20 == 0)
                QVERIFY(MainWindowFixture::settle(rig.view.window(), 1));
        }
        QVERIFY(MainWindowFixture::settle(rig.view.window()));
        QCOMPARE(lac->chatLines->childCount(), home::LogAndChat::ChatLimit);
        QVERIFY_NO_QML_WARNINGS();
    }

    void linesThatNameThePlayerAreHighlighted()
    {
        WindowRig rig;
        QVERIFY(rig.start());
        rig.f.enterHome();
        rig.closePopups();
        rig.f.client->home()->homePage->component<home::HomeStatusPanel>()->nickName->setText(
            QStringLiteral("柳如烟"));
        auto *mentions = rig.f.client->home()->logPage->component<Mentions>();
        mentions->setWords({QStringLiteral("华山")});
        QCOMPARE(rig.f.preferences->getString(Mentions::WordsKey), QStringLiteral("华山"));
        const QString named = QStringLiteral("店小二对柳如烟说：客官里边请。");
        const QString word = QStringLiteral("有人说华山之巅有宝物。");
        const QString plain = QStringLiteral("一阵风吹过。");
        for (const QString &text : {named, word, plain})
            rig.f.feed(frames::text(text));
        // A line that is not on screen counts as not highlighted, so a negative result means
        // something only once the line is known to be there.
        const auto highlighted = [&rig](const QString &text) {
            QQuickItem *line = rig.view.named(text);
            auto *background = line ? line->property("background").value<QQuickItem *>() : nullptr;
            return background && background->isVisible();
        };
        // Waiting for the plain line, which is fed last, keeps the negative check below from
        // passing merely because the line has not been drawn.
        QTRY_VERIFY(rig.view.named(plain));
        QVERIFY(highlighted(named));
        QVERIFY(highlighted(word));
        QVERIFY(!highlighted(plain));
        QVERIFY(rig.view.grab(QStringLiteral("/tmp/mentions-log.png")));
        // Closing the window before the check lets warnings raised by the closing count as well.
        rig.view.window()->close();
        QVERIFY_NO_QML_WARNINGS();
    }
};

// Runs every private slot as a test, apart from the setup and data functions. The moc include that
// follows is needed because the Q_OBJECT classes are defined in this source file and not in a
// header.
QTEST_MAIN(TestMentions)
#include "tst_mentions.moc"
