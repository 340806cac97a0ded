// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/LogButton.h"
#include "core/ClientRoot.h"
#include "core/GameConnection.h"
#include "home/ChatEntry.h"
#include "home/Home.h"
#include "home/LogAndChat.h"
#include "support/ClientFixture.h"
#include "support/Frames.h"
#include "ui/Button.h"
#include "ui/Container.h"
#include "ui/Notifier.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

using common::LogButton;
using home::ChatEntry;
using home::LogAndChat;

using frames::compact;

namespace {

// Takes alternating names and commands: {"看", "look"} gives one entry with name 看 and cmd look.
// The loop needs i + 1 inside the list, so a last name without its command is dropped and an empty
// list gives an empty array.
QJsonArray buttons(const QStringList &namesAndCmds)
{
    QJsonArray entries;
    for (qsizetype i = 0; i + 1 < namesAndCmds.size(); i += 2)
        entries.append(QJsonObject{{"name", namesAndCmds.at(i)}, {"cmd", namesAndCmds.at(i + 1)}});
    return entries;
}

// Goes through frames::game, the form the client accepts for this code. The same array sent
// through frames::raw is expected to add no row, as badLogPayloadKeepsWhatWasMade shows.
QString infoButton(const QJsonArray &data)
{
    return frames::game(QStringLiteral("infoButton"), data);
}
QString messageInfo(const QJsonObject &chat)
{
    return frames::game(QStringLiteral("messageInfo"), chat);
}
// The sender id decides how the line is read. The default u42 is some other player, so each such
// line counts as unread while the log is in front; "root" makes a system line and "me" the
// player's own.
QString playerChat(const QString &text, const QString &id = QStringLiteral("u42"))
{
    return messageInfo(
        QJsonObject{{"id", id}, {"changleName", "闲聊"}, {"message", text}, {"nickName", "张三"}});
}

// One log entry as the player reads it: a line's text, or a row's button labels in brackets.
QString describe(ui::Node *entry)
{
    if (auto *label = qobject_cast<ui::Label *>(entry))
        return label->text();
    // An entry that is not a label is taken for a button row, and each of its children must carry
    // a LogButton, because the component is used without a check. A row with 买酒 and 离开 reads
    // "[买酒|离开]".
    QStringList labels;
    for (ui::Node *button : entry->sceneChildren())
        labels << button->component<LogButton>()->nameText->text();
    return QLatin1Char('[') + labels.join(QLatin1Char('|')) + QLatin1Char(']');
}

} // namespace

// Feeds server frames to a real client and checks what the log and chat page makes of them: lines,
// button rows, unread count, scrolling, channel choice and input history. The other direction runs
// from the command field or a tapped button to the frames recorded by the fixture's server. Those
// arrive through the event loop, so most checks on them use QTRY_COMPARE, while the effect of a
// fed frame is mostly compared at once. Each test function and each data row starts with a new
// client, so no line, count or setting carries over.
class TestLogChat : public QObject
{
    Q_OBJECT

    std::unique_ptr<ClientFixture> f;
    // Borrowed from the client inside f, never owned here. It dangles once that client is
    // destroyed, so a test that restarts the client has to fetch it again before the next use.
    LogAndChat *lac = nullptr;

    // Keeps the order of the children, oldest first, so constFirst() is the next entry to be
    // dropped at the cap and constLast() the newest.
    QStringList log() const
    {
        QStringList entries;
        for (ui::Node *entry : lac->logLines->sceneChildren())
            entries << describe(entry);
        return entries;
    }
    ChatEntry *chatLine(int i) const { return lac->chatLines->child(i)->component<ChatEntry>(); }
    void fillLog(int lines, int rows)
    {
        for (int i = 0; i < lines; ++i)
            f->feed(frames::text(QStringLiteral("line %1").arg(i)));
        for (int i = 0; i < rows; ++i)
            f->feed(infoButton(buttons({QStringLiteral("row %1").arg(i), QStringLiteral("cmd")})));
    }
    // Sets the field directly, without key events. Nothing is sent until the test calls
    // sendCommand().
    void type(const QString &text) { lac->commandField->setText(text); }
    // An empty list has no last element to return, so a text that no test expects stands in for
    // it. That also lets QTRY_COMPARE keep polling until the first frame arrives.
    QString lastSent() const
    {
        const QStringList frames = f->sent();
        return frames.isEmpty() ? QStringLiteral("(nothing sent)") : frames.constLast();
    }

private slots:
    // Qt Test runs this before each test function and again for each data row. The order matters:
    // the client has to be started and the home entered before the log page is looked up.
    void init()
    {
        f = std::make_unique<ClientFixture>(1);
        QVERIFY(f->start());
        f->enterHome();
        lac = f->client->home()->logPage->component<LogAndChat>();
        QVERIFY(lac);
        // Checks the model's signals against its rows on each insert, removal and move, and aborts
        // the run at the first mismatch. The parent lac deletes the tester together with the page
        // it watches.
        new QAbstractItemModelTester(lac->logLines->childModel(),
                                     QAbstractItemModelTester::FailureReportingMode::Fatal, lac);
        new QAbstractItemModelTester(lac->chatLines->childModel(),
                                     QAbstractItemModelTester::FailureReportingMode::Fatal, lac);
    }
    // Drops the borrowed pointer before its owner, so nothing can reach the page while the client
    // is being torn down.
    void cleanup()
    {
        lac = nullptr;
        f.reset();
    }

    // Pins the state the other tests start from: log in front, nothing unread, channel word
    // "chat". The four options are the indices 0 to 3 used throughout: chat, family, rumor and
    // plain command.
    void startsWithTheLogInFront()
    {
        QVERIFY(lac->logPanel->activeInHierarchy());
        QVERIFY(!lac->chatPanel->shown());
        QVERIFY(!lac->unreadLabel->shown());
        QCOMPARE(lac->unreadCount, 0);
        QCOMPARE(lac->channelCommand, QStringLiteral("chat"));
        QCOMPARE(lac->channelDropdown->options().size(), 4);
    }

    // lines and rows fill the log before the frame under test. count is the size afterwards, while
    // head and tail are compared with as many entries at the start and end of the log.
    void logKeepsTheNewestThousand_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("head");
        QTest::addColumn<QStringList>("tail");

        const int cap = LogAndChat::LogLimit;
        const QString text = frames::text(QStringLiteral("新的一行"));
        QTest::newRow("one below the cap keeps all")
            << cap - 1 << 0 << text << cap << QStringList{"line 0"} << QStringList{"新的一行"};
        QTest::newRow("at the cap the oldest goes")
            << cap << 0 << text << cap << QStringList{"line 1"} << QStringList{"新的一行"};
        QTest::newRow("text with buttons makes room for both")
            << cap << 0 << frames::text(QStringLiteral("有人"), buttons({"看", "look"})) << cap
            << QStringList{"line 2"} << QStringList{"有人", "[看]"};
        QTest::newRow("rows count against the cap")
            << cap - 10 << 10 << infoButton(buttons({"走", "east"})) << cap << QStringList{"line 1"}
            << QStringList{"[row 9]", "[走]"};
        // An empty text makes no blank line: 3 entries become 4, not 5, and both buttons share the
        // one new row.
        QTest::newRow("empty msg with data adds only a row")
            << 3 << 0 << frames::text(QString(), buttons({"走", "east", "停", "halt"})) << 4
            << QStringList{"line 0"} << QStringList{"line 2", "[走|停]"};
        QTest::newRow("empty msg, no data, at the cap loses nothing")
            << cap << 0 << frames::text(QString()) << cap << QStringList{"line 0"}
            << QStringList{QStringLiteral("line %1").arg(cap - 1)};
    }
    void logKeepsTheNewestThousand()
    {
        QFETCH(int, lines);
        QFETCH(int, rows);
        QFETCH(QString, frame);
        QFETCH(int, count);
        QFETCH(QStringList, head);
        QFETCH(QStringList, tail);

        fillLog(lines, rows);
        // Confirms the starting point. No row of the table fills past the cap, so everything fed
        // must still be there.
        QCOMPARE(lac->logLines->childCount(), lines + rows);
        // Created after the filling, so it records only the removals caused by the frame under
        // test.
        QSignalSpy removed(lac->logLines->childModel(), &QAbstractItemModel::rowsRemoved);
        f->feed(frame);
        QCOMPARE(lac->logLines->childCount(), count);
        // The oldest go one by one: each removal is the first row alone.
        for (const QList<QVariant> &removal : removed) {
            // rowsRemoved carries the parent, the first and the last row, so arguments 1 and 2 are
            // the removed range. Dropping two entries must therefore appear as 0 to 0 twice, not
            // as 0 to 1 once.
            QCOMPARE(removal.at(1).toInt(), 0);
            QCOMPARE(removal.at(2).toInt(), 0);
        }
        const QStringList entries = log();
        QCOMPARE(entries.mid(0, head.size()), head);
        QCOMPARE(entries.mid(entries.size() - tail.size()), tail);
    }

    void aLongSessionNeverEmptiesTheLog()
    {
        // Past the cap, every new line costs exactly the oldest one.
        fillLog(LogAndChat::LogLimit, 0);
        for (int i = 0; i < 250; ++i) {
            f->feed(frames::text(QStringLiteral("more %1").arg(i)));
            QCOMPARE(lac->logLines->childCount(), LogAndChat::LogLimit);
        }
        QCOMPARE(log().constFirst(), QStringLiteral("line 250"));
        QCOMPARE(log().constLast(), QStringLiteral("more 249"));
    }

    // Both ways for buttons to reach the log, attached to a text or in an infoButton frame, must
    // give the same row. The command with blanks in it has to go out whole, as one frame.
    void logButtonsSendTheirCommand_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::newRow("game text") << frames::text(
            QStringLiteral("店小二"), buttons({"买酒", "buy jiu from xiao er", "离开", "west"}));
        QTest::newRow("infoButton")
            << infoButton(buttons({"买酒", "buy jiu from xiao er", "离开", "west"}));
    }
    void logButtonsSendTheirCommand()
    {
        QFETCH(QString, frame);
        f->feed(frame);
        // The newest entry is the row in both cases; the text case has its line just before it.
        ui::Node *row = lac->logLines->child(lac->logLines->childCount() - 1);
        QCOMPARE(describe(row), QStringLiteral("[买酒|离开]"));
        // Taps the second button first, so the order of the sent commands shows that each button
        // carries its own. Only the last two frames are compared, which leaves out whatever was
        // sent before.
        qobject_cast<ui::Button *>(row->child(1))->tap();
        qobject_cast<ui::Button *>(row->child(0))->tap();
        QTRY_COMPARE(f->sent().mid(f->sent().size() - 2),
                     (QStringList{"west", "buy jiu from xiao er"}));
    }

    // The 100 is written out instead of taken from ChatLimit, so a change of that constant fails
    // here. Lines #0 to #99 fit without a removal; #100 costs exactly one, and index 0 then shows
    // #1.
    void chatKeepsTheNewestHundred()
    {
        QSignalSpy removed(lac->chatLines->childModel(), &QAbstractItemModel::rowsRemoved);
        for (int i = 0; i < 100; ++i)
            f->feed(playerChat(QStringLiteral("#%1").arg(i)));
        QCOMPARE(lac->chatLines->childCount(), 100);
        QCOMPARE(removed.count(), 0);
        f->feed(playerChat(QStringLiteral("#100")));
        QCOMPARE(lac->chatLines->childCount(), 100);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(chatLine(0)->message->text(), QStringLiteral("：#1"));
        QCOMPARE(chatLine(99)->message->text(), QStringLiteral("：#100"));
    }

    // At the cap the oldest line comes back as the newest; it reads as a new line would,
    // whatever it showed before (a player's line after a system one and the other way round).
    void atTheCapTheOldestLineBecomesTheNewest_data()
    {
        // The two ids give the kind of the line that is reused and of the line it turns into. A
        // change of kind is the hard case, since a player's line has a sender and a system line
        // has none.
        QTest::addColumn<QString>("oldestId");
        QTest::addColumn<QString>("newId");
        QTest::newRow("player after player") << "u1"
                                             << "u2";
        QTest::newRow("system after player") << "u1"
                                             << "root";
        QTest::newRow("player after system") << "root"
                                             << "u2";
    }
    void atTheCapTheOldestLineBecomesTheNewest()
    {
        QFETCH(QString, oldestId);
        QFETCH(QString, newId);
        // This line and the ChatLimit - 1 that follow fill the chat exactly, which leaves the line
        // from oldestId at index 0, next to be reused.
        f->feed(playerChat(QStringLiteral("最早"), oldestId));
        for (int i = 1; i < LogAndChat::ChatLimit; ++i)
            f->feed(playerChat(QStringLiteral("#%1").arg(i)));
        fillLog(LogAndChat::LogLimit, 0);
        // A QPointer becomes null when its object is destroyed. That separates a reused node from
        // a new one that happens to get the same address, which a plain pointer could not do.
        const QPointer<ui::Node> oldestChat = lac->chatLines->child(0);
        const QPointer<ui::Node> oldestLog = lac->logLines->child(0);

        f->feed(messageInfo(QJsonObject{
            {"id", newId}, {"changleName", "谣言"}, {"message", "最新"}, {"nickName", "李四"}}));
        f->feed(frames::text(QStringLiteral("最新一行")));

        QCOMPARE(lac->chatLines->childCount(), LogAndChat::ChatLimit);
        QCOMPARE(lac->logLines->childCount(), LogAndChat::LogLimit);
        QVERIFY(oldestChat);
        QVERIFY(oldestLog);
        // The same node must now stand at the end, in the chat and in the log. Lines are moved and
        // refilled at the cap, not deleted and built again.
        QCOMPARE(lac->chatLines->child(LogAndChat::ChatLimit - 1), oldestChat.data());
        QCOMPARE(lac->logLines->child(LogAndChat::LogLimit - 1), oldestLog.data());
        QCOMPARE(log().constLast(), QStringLiteral("最新一行"));
        QCOMPARE(log().constFirst(), QStringLiteral("line 1"));

        ChatEntry *line = chatLine(LogAndChat::ChatLimit - 1);
        const bool system = newId == QLatin1String("root");
        QCOMPARE(line->channel->text(), QStringLiteral("谣言"));
        // For a system line the old sender id has to be cleared, along with the name and the
        // sender button. Otherwise a reused line would still point to the player it showed before.
        QCOMPARE(line->senderId, system ? QString() : newId);
        QCOMPARE(line->sender()->shown(), !system);
        QCOMPARE(line->userName->text(), system ? QString() : QStringLiteral(" 李四 "));
        // The blanks around the name come from userName itself: 谣言, " 李四 " and "：最新" join to "谣言
        // 李四 ：最新". Without a sender, one blank stands between the channel and the text.
        QCOMPARE(lac->lineText(line->node()),
                 system ? QStringLiteral("谣言 最新") : QStringLiteral("谣言 李四 ：最新"));
        QCOMPARE(chatLine(0)->message->text(), QStringLiteral("：#1"));
    }

    void chatLineShowsChannelSenderAndText_data()
    {
        QTest::addColumn<QJsonObject>("chat");
        QTest::addColumn<QString>("userName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cmd");
        QTest::addColumn<bool>("senderShown");

        QTest::newRow("player") << QJsonObject{{"id", "u42"},
                                               {"changleName", "门派"},
                                               {"message", "师兄好"},
                                               {"nickName", "张三"}}
                                << " 张三 "
                                << "：师兄好"
                                << "u42" << true;
        // A system line comes without a nickName and must still be shown. Its text gets no leading
        // colon, and it has no sender id to act on.
        QTest::newRow("system, nickName not read") << QJsonObject{{"id", "root"},
                                                                  {"changleName", "系统"},
                                                                  {"message", "服务器将于午时维护"}}
                                                   << ""
                                                   << "服务器将于午时维护"
                                                   << "" << false;
        // Only the exact id "root" marks a system line. "Root" is an ordinary player, whose id is
        // kept in the case it came in.
        QTest::newRow("id in other case is a player") << QJsonObject{{"id", "Root"},
                                                                     {"changleName", "谣言"},
                                                                     {"message", "听说"},
                                                                     {"nickName", "某人"}}
                                                      << " 某人 "
                                                      << "：听说"
                                                      << "Root" << true;
    }
    void chatLineShowsChannelSenderAndText()
    {
        QFETCH(QJsonObject, chat);
        QFETCH(QString, userName);
        QFETCH(QString, text);
        QFETCH(QString, cmd);
        QFETCH(bool, senderShown);

        f->feed(messageInfo(chat));
        QCOMPARE(lac->chatLines->childCount(), 1);
        ChatEntry *line = chatLine(0);
        QCOMPARE(line->channel->text(), chat.value("changleName").toString());
        QCOMPARE(line->userName->text(), userName);
        QCOMPARE(line->message->text(), text);
        QCOMPARE(line->senderId, cmd);
        QCOMPARE(line->sender()->shown(), senderShown);
    }

    // The id contains a blank, to show that it follows "look" unchanged, without quoting or
    // cutting.
    void tappingTheSenderLooksAtThem()
    {
        f->feed(playerChat(QStringLiteral("来比武"), QStringLiteral("player 7")));
        qobject_cast<ui::Button *>(chatLine(0)->sender())->tap();
        QTRY_COMPARE(lastSent(), QStringLiteral("look player 7"));
    }

    // indices are chosen one after the other before typing, so the last valid one decides. frame
    // is the whole text the server must receive.
    void channelChoosesTheCommandWord_data()
    {
        QTest::addColumn<QList<int>>("indices");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("frame");

        QTest::newRow("default") << QList<int>{} << "你好"
                                 << "chat 你好";
        // Goes to 2 first and then back: index 0 is the starting value, so choosing it directly
        // would change nothing and show nothing.
        QTest::newRow("0 chat") << QList<int>{2, 0} << "你好"
                                << "chat 你好";
        QTest::newRow("1 family") << QList<int>{1} << "师父"
                                  << "family 师父";
        QTest::newRow("2 rumor") << QList<int>{2} << "传闻"
                                 << "rumor 传闻";
        // The last option puts no word in front and no blank either; the typed text is the whole
        // frame.
        QTest::newRow("3 plain command") << QList<int>{3} << "look"
                                         << "look";
        // There are only four options, so 7 is refused and the earlier choice stays in force
        // instead of falling back to chat. The same holds for -1 below.
        QTest::newRow("out of range keeps rumor") << QList<int>{2, 7} << "传闻"
                                                  << "rumor 传闻";
        QTest::newRow("negative keeps family") << QList<int>{1, -1} << "师父"
                                               << "family 师父";
    }
    void channelChoosesTheCommandWord()
    {
        QFETCH(QList<int>, indices);
        QFETCH(QString, typed);
        QFETCH(QString, frame);

        for (int index : indices)
            lac->channelDropdown->setCurrentIndex(index);
        type(typed);
        lac->sendCommand();
        QTRY_COMPARE(lastSent(), frame);
        // A sent line empties the field, so pressing send again does not repeat it.
        QCOMPARE(lac->commandField->text(), QString());
    }

    // Tries an empty field in chat mode, where a bare "chat " could slip out, and in command mode,
    // where an empty frame could.
    void emptyLineSendsNothingAndStays()
    {
        lac->sendCommand();
        type(QStringLiteral("east"));
        lac->channelDropdown->setCurrentIndex(3);
        lac->sendCommand();
        QTRY_COMPARE(lastSent(), QStringLiteral("east"));
        // The field was emptied when "east" went out, so this call finds nothing to send.
        lac->sendCommand();
        type(QStringLiteral("west"));
        lac->sendCommand();
        // Frames arrive in the order they were sent. Once "west" is there, anything sent before it
        // has arrived too, so the checks for missing frames below need no extra wait.
        QTRY_COMPARE(lastSent(), QStringLiteral("west"));
        QVERIFY(!f->sent().contains(QStringLiteral("chat ")));
        QVERIFY(!f->sent().contains(QString()));
        QCOMPARE(f->sent().count(QStringLiteral("east")), 1);
    }

    // Follows one counter through both panels. Chat lines count while the log is shown, and
    // switching to the chat sets the count to zero and hides the label.
    void unreadCounter()
    {
        f->feed(playerChat(QStringLiteral("一")));
        f->feed(playerChat(QStringLiteral("二")));
        QCOMPARE(lac->unreadCount, 2);
        QCOMPARE(lac->unreadLabel->text(), QStringLiteral("未读聊天信息：2"));
        QVERIFY(lac->unreadLabel->shown());

        lac->toggleLogAndChat();
        QVERIFY(lac->chatPanel->shown());
        QVERIFY(!lac->logPanel->shown());
        QCOMPARE(lac->unreadCount, 0);
        QVERIFY(!lac->unreadLabel->shown());

        // Read while the chat is in front: nothing unread.
        f->feed(playerChat(QStringLiteral("三")));
        QCOMPARE(lac->unreadCount, 0);
        QVERIFY(!lac->unreadLabel->shown());

        lac->toggleLogAndChat();
        QVERIFY(lac->logPanel->shown());
        QVERIFY(!lac->chatPanel->shown());
        f->feed(playerChat(QStringLiteral("四")));
        QCOMPARE(lac->unreadLabel->text(), QStringLiteral("未读聊天信息：1"));

        // The log shown beside the chat still counts; only the switch resets the count.
        lac->chatPanel->show();
        // 四 had brought the count to 1, so this line makes it 2 although the chat is visible as
        // well. The system line after it makes 3.
        f->feed(playerChat(QStringLiteral("五")));
        QCOMPARE(lac->unreadCount, 2);
        QVERIFY(lac->unreadLabel->shown());
        // A system line is a chat line too.
        f->feed(
            messageInfo(QJsonObject{{"id", "root"}, {"changleName", "系统"}, {"message", "公告"}}));
        QCOMPARE(lac->unreadLabel->text(), QStringLiteral("未读聊天信息：3"));
    }

    // The player's own line, heard back from the server, is no unread news; the same words
    // from someone else are.
    void ownChatLineRaisesNoUnreadCount()
    {
        QCOMPARE(lac->channelDropdown->currentIndex(), 0);
        type(QStringLiteral("大家好"));
        lac->sendCommand();
        QTRY_COMPARE(lastSent(), QStringLiteral("chat 大家好"));
        // The line comes back under the id "me". It is still added to the chat as any other line;
        // only the count leaves it out.
        f->feed(playerChat(QStringLiteral("大家好"), QStringLiteral("me")));
        QCOMPARE(lac->unreadCount, 0);
        QVERIFY(!lac->unreadLabel->shown());
        QCOMPARE(lac->chatLines->childCount(), 1);

        // Same words, but from u42. Matching on the text alone would swallow this line, so the
        // count must go up to 1.
        f->feed(playerChat(QStringLiteral("大家好")));
        QCOMPARE(lac->unreadCount, 1);
        QVERIFY(lac->unreadLabel->shown());
        // A command typed in command mode says nothing on a channel.
        lac->channelDropdown->setCurrentIndex(3);
        type(QStringLiteral("看看"));
        lac->sendCommand();
        QTRY_COMPARE(lastSent(), QStringLiteral("看看"));
        // The text equals the command just sent, yet it comes from someone else, so the count
        // rises to 2.
        f->feed(playerChat(QStringLiteral("看看")));
        QCOMPARE(lac->unreadCount, 2);
    }

    // While the connection is down nothing is sent: what was typed stays, to be sent later.
    void textTypedWhileDisconnectedStays()
    {
        lac->channelDropdown->setCurrentIndex(3);
        type(QStringLiteral("look"));
        lac->sendCommand();
        QTRY_COMPARE(lastSent(), QStringLiteral("look"));
        QCOMPARE(lac->commandField->text(), QString());

        // Gone, and not back: nothing listens where the client tries again.
        {
            // Listening on port 0 lets the system pick a free port. The inner block closes the
            // probe again, which leaves an address where a connection attempt is refused.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            f->deployment.ws = QStringLiteral("ws://127.0.0.1:%1/wsTest").arg(probe.serverPort());
        }
        // Comes after the address has been changed, because the client may try again as soon as
        // the connection drops. With the old address it could be back before the next line is
        // typed.
        f->server.abortAll();
        QTRY_VERIFY(f->client->clientRoot()->connection()->connectionLost());
        const qsizetype sent = f->sent().size();
        type(QStringLiteral("east"));
        lac->sendCommand();
        // The unsent text stays in the field and out of the history, so the history still holds
        // only "look". The player learns of it from the notice checked below.
        QCOMPARE(lac->commandField->text(), QStringLiteral("east"));
        QCOMPARE(lac->history(), QStringList{"look"});
        QTRY_VERIFY(!f->client->notifier()->launched().isEmpty());
        QVERIFY(
            f->client->notifier()->launched().constLast().text.contains(QStringLiteral("未发送")));
        // That nothing was sent cannot be polled for, so a stray frame gets a moment to arrive
        // before the count is compared.
        QTest::qWait(100);
        QCOMPARE(f->sent().size(), sent);
    }

    // The history keeps no repeat in a row, not even one that differs by a blank at an end.
    void historyKeepsNoRepeatInARow_data()
    {
        // typed is what goes out, line by line, and history is what remains of it afterwards. The
        // two differ because blanks at the ends matter for sending but not for the history.
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("history");
        QTest::newRow("the same twice") << QStringList{"east", "east"} << QStringList{"east"};
        QTest::newRow("a blank at the end")
            << QStringList{"east", "east ", " east"} << QStringList{"east"};
        // Only the entry directly before is compared, so "east" may stand twice with "west" in
        // between.
        QTest::newRow("not in a row")
            << QStringList{"east", "west", "east"} << QStringList{"east", "west", "east"};
        QTest::newRow("blanks only") << QStringList{"look", "  "} << QStringList{"look"};
    }
    void historyKeepsNoRepeatInARow()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, history);
        lac->channelDropdown->setCurrentIndex(3);
        const int before = f->mark();
        for (const QString &input : typed) {
            type(input);
            lac->sendCommand();
        }
        // Each line reaches the server exactly as typed, blanks and repeats included. Trimming and
        // skipping repeats apply to the history alone.
        QCOMPARE(f->sentSince(before), typed);
        QCOMPARE(lac->history(), history);
    }

    // tail is what the log ends with after the bad frame, and count its size. What could be made
    // before the error stays, and no earlier line is lost.
    void badLogPayloadKeepsWhatWasMade_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QStringList>("tail");
        QTest::addColumn<int>("count");

        QTest::newRow("no msg: nothing added, nothing lost")
            << 100 << frames::game(QStringLiteral("0")) << QStringList{"line 99"} << 100;
        // Here data is the text "[]" and not an array. The message line does not depend on it and
        // is kept, but no row follows.
        QTest::newRow("data not an array: the line stays")
            << 1 << compact(QJsonObject{{"code", "0"}, {"msg", "文字"}, {"data", "[]"}})
            << QStringList{"line 0", "文字"} << 2;
        // Building stops at the entry without cmd. The third one is complete but is not reached,
        // so the row keeps 甲 alone and the log grows from 1 to 3.
        QTest::newRow("second entry without cmd: row with the first")
            << 1
            << frames::text(QStringLiteral("文字"),
                            QJsonArray{QJsonObject{{"name", "甲"}, {"cmd", "a"}},
                                       QJsonObject{{"name", "乙"}},
                                       QJsonObject{{"name", "丙"}, {"cmd", "c"}}})
            << QStringList{"文字", "[甲]"} << 3;
        QTest::newRow("infoButton data not JSON")
            << 1 << compact(QJsonObject{{"code", "infoButton"}, {"data", "[{\"name\":"}})
            << QStringList{"line 0"} << 1;
        QTest::newRow("infoButton data an object")
            << 1 << frames::raw(QStringLiteral("infoButton"), "{\"name\":\"x\"}")
            << QStringList{"line 0"} << 1;
        QTest::newRow("infoButton entry not an object")
            << 1 << infoButton(QJsonArray{QJsonObject{{"name", "甲"}, {"cmd", "a"}}, "乙"})
            << QStringList{"line 0", "[甲]"} << 2;
        // For this code data must be JSON written as text. The array itself, though well formed,
        // is ignored.
        QTest::newRow("infoButton data inline, not text")
            << 1 << frames::raw(QStringLiteral("infoButton"), buttons({"甲", "a"}))
            << QStringList{"line 0"} << 1;
    }
    void badLogPayloadKeepsWhatWasMade()
    {
        QFETCH(int, lines);
        QFETCH(QString, frame);
        QFETCH(QStringList, tail);
        QFETCH(int, count);

        fillLog(lines, 0);
        f->feed(frame);
        QCOMPARE(lac->logLines->childCount(), count);
        // Starts at the end minus the length of tail, so each case lists only the entries it cares
        // about.
        QCOMPARE(log().mid(count - tail.size()), tail);
        // The next message is handled as usual.
        f->feed(frames::text(QStringLiteral("之后")));
        QCOMPARE(log().constLast(), QStringLiteral("之后"));
    }

    void badChatPayloadKeepsWhatWasMade_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<int>("count");

        // The chat is full here, so moving or dropping the oldest line before the data has been
        // parsed would show up as a lost line.
        QTest::newRow("not JSON, at the limit: nothing is lost")
            << 100 << compact(QJsonObject{{"code", "messageInfo"}, {"data", "{\"id\":"}}) << 100;
        QTest::newRow("no data") << 3 << frames::game(QStringLiteral("messageInfo")) << 3;
        // A player's line needs a nickName, while a system line does without. The check has to
        // come before the line is added, or one without a name would remain.
        QTest::newRow("player without nickName adds no half line")
            << 3
            << messageInfo(QJsonObject{{"id", "u1"}, {"changleName", "闲聊"}, {"message", "x"}})
            << 3;
        QTest::newRow("no message")
            << 3 << messageInfo(QJsonObject{{"id", "root"}, {"changleName", "系统"}}) << 3;
        QTest::newRow("an array") << 3 << frames::raw(QStringLiteral("messageInfo"), "[]") << 3;
    }
    void badChatPayloadKeepsWhatWasMade()
    {
        QFETCH(int, lines);
        QFETCH(QString, frame);
        QFETCH(int, count);

        for (int i = 0; i < lines; ++i)
            f->feed(playerChat(QStringLiteral("#%1").arg(i)));
        // Taken after the filling, since those lines have already raised the count. The bad frame
        // must leave it as it is.
        const int unread = lac->unreadCount;
        f->feed(frame);
        QCOMPARE(lac->chatLines->childCount(), count);
        QCOMPARE(lac->unreadCount, unread);
        // The last good line must still be the last one. With 3 lines that is "#2", at index 2.
        QCOMPARE(chatLine(count - 1)->message->text(), QStringLiteral("：#%1").arg(lines - 1));
        f->feed(playerChat(QStringLiteral("之后")));
        QCOMPARE(chatLine(lac->chatLines->childCount() - 1)->message->text(),
                 QStringLiteral("：之后"));
    }

    void newLinesScrollOrWaitForTheReader_data()
    {
        QTest::addColumn<bool>("chat");
        QTest::newRow("log") << false;
        QTest::newRow("chat") << true;
    }
    // Runs the same steps on the log and the chat, which have a scroll bar and a marker each. A
    // bar value of 0.0 is the newest end, and larger values are older lines.
    void newLinesScrollOrWaitForTheReader()
    {
        QFETCH(bool, chat);
        ui::ScrollBar *bar = chat ? lac->chatScrollBar : lac->logScrollBar;
        ui::Button *marker = chat ? lac->chatNewLines : lac->logNewLines;
        ui::Button *other = chat ? lac->logNewLines : lac->chatNewLines;
        const auto line = [&] {
            f->feed(chat ? playerChat(QStringLiteral("快")) : frames::text(QStringLiteral("快")));
        };

        // At the newest end new lines are simply followed.
        line();
        // The scroll runs ScrollDelayMs after the line, not at once, so the check has to wait past
        // that time to mean anything.
        QTest::qWait(LogAndChat::ScrollDelayMs + 100);
        QCOMPARE(bar->value(), 0.0);
        QVERIFY(!marker->shown());

        // The player reads older lines: they are not pulled down; the marker comes when the
        // scroll would have.
        bar->setValue(0.6);
        line();
        line();
        // Half the delay has passed, so it is still undecided whether to scroll, and the marker
        // must not show early.
        QTest::qWait(LogAndChat::ScrollDelayMs / 2);
        QVERIFY(!marker->shown());
        QTRY_VERIFY(marker->shown());
        // Leaves another full delay, so a late scroll from either of the two lines would still be
        // caught moving the bar.
        QTest::qWait(LogAndChat::ScrollDelayMs);
        QCOMPARE(bar->value(), 0.6);
        // New lines in one list must not raise the marker of the other.
        QVERIFY(!other->shown());

        // The marker takes the player back to the newest and goes.
        marker->tap();
        QCOMPARE(bar->value(), 0.0);
        QVERIFY(!marker->shown());

        // Scrolling back down by hand does the same.
        bar->setValue(0.3);
        line();
        QTRY_VERIFY(marker->shown());
        bar->setValue(0.0);
        QVERIFY(!marker->shown());
    }

    // A tap on a log button holds the log: new lines wait below the marker, even at the newest
    // end, until the hold runs out or the player is back at the end.
    void aTapInTheLogHoldsIt_data()
    {
        // The three ways a hold can end. All of them must lead to the same state, which is checked
        // after the branches.
        QTest::addColumn<QString>("release");
        QTest::newRow("by itself") << "time";
        QTest::newRow("back at the end") << "end";
        QTest::newRow("the marker") << "marker";
    }
    void aTapInTheLogHoldsIt()
    {
        QFETCH(QString, release);
        ui::ScrollBar *bar = lac->logScrollBar;
        // The row's only button sits in the log itself, and tapping it is what starts the hold.
        f->feed(infoButton(buttons({"练习", "practice"})));
        auto *practice = qobject_cast<ui::Button *>(
            lac->logLines->child(lac->logLines->childCount() - 1)->child(0));
        QVERIFY(practice);
        QVERIFY(!bar->held());
        QElapsedTimer held;
        practice->tap();
        // Started just after the tap, so elapsed() can only be a little shorter than the real
        // hold. The check on the running out allows 20 ms for that.
        held.start();
        QTRY_COMPARE(lastSent(), QStringLiteral("practice"));
        QVERIFY(bar->held());
        QCOMPARE(bar->value(), 0.0);

        f->feed(frames::text(QStringLiteral("你练了一会儿。")));
        // The bar is still at 0.0, where a new line would normally be followed. Only the hold
        // makes the marker appear here.
        QTRY_VERIFY(lac->logNewLines->shown());
        QVERIFY(bar->held());
        // A second tap starts the hold afresh.
        QTest::qWait(LogAndChat::HoldMs / 2);
        practice->tap();
        held.start();
        QVERIFY(bar->held());

        if (release == QLatin1String("time")) {
            // If the second tap had not restarted the hold, the first one would run out at most
            // HoldMs / 2 into this wait, and the check after it would find the bar free.
            QTest::qWait(LogAndChat::HoldMs - 300);
            // Held until the time runs out (a slow machine may have got there already).
            QVERIFY(bar->held() || held.elapsed() >= LogAndChat::HoldMs);
            QVERIFY(lac->logNewLines->shown() || held.elapsed() >= LogAndChat::HoldMs);
            QTRY_VERIFY(!bar->held());
            // Measured from just after the tap.
            QVERIFY(held.elapsed() >= LogAndChat::HoldMs - 20);
        } else if (release == QLatin1String("end")) {
            lac->releaseLogHold();
        } else {
            lac->logNewLines->tap();
        }
        // However the hold ended, the bar is free, the marker is gone and the newest line is in
        // view.
        QVERIFY(!bar->held());
        QVERIFY(!lac->logNewLines->shown());
        QCOMPARE(bar->value(), 0.0);

        // Followed again: a new line brings no marker.
        f->feed(frames::text(QStringLiteral("天色渐暗。")));
        QTest::qWait(LogAndChat::ScrollDelayMs + 100);
        QVERIFY(!lac->logNewLines->shown());
    }

    void scrollBeginsWhenTheReaderLeaves()
    {
        // Decided when the scroll is due, not when the line came: the player who scrolled up in
        // the meantime stays where they went.
        f->feed(frames::text(QStringLiteral("一")));
        // The line has come but its scroll is not yet due. Leaving the end in this gap must turn
        // the scroll into a marker.
        QTest::qWait(LogAndChat::ScrollDelayMs / 2);
        lac->logScrollBar->setValue(0.5);
        QTRY_VERIFY(lac->logNewLines->shown());
        QCOMPARE(lac->logScrollBar->value(), 0.5);
    }

    // A button row on its own neither scrolls nor raises the marker, unlike a text line. The spy
    // is created after setValue, so it must stay empty even if the bar were moved and put back.
    void infoButtonRowStartsNoScroll()
    {
        lac->logScrollBar->setValue(0.5);
        QSignalSpy set(lac->logScrollBar, &ui::ScrollBar::valueChanged);
        f->feed(infoButton(buttons({"甲", "a"})));
        QTest::qWait(LogAndChat::ScrollDelayMs + 150);
        QCOMPARE(set.count(), 0);
        QCOMPARE(lac->logScrollBar->value(), 0.5);
        QVERIFY(!lac->logNewLines->shown());
    }

    // The buttons have no switch of their own here: showing and hiding the room view has to carry
    // over to them at once, in both directions.
    void functionButtonsFollowTheRoomView()
    {
        ui::Node *room = f->client->home()->roomView;
        QVERIFY(!room->shown());
        QVERIFY(!lac->functionButtons->shown());
        room->show();
        QVERIFY(lac->functionButtons->shown());
        room->hide();
        QVERIFY(!lac->functionButtons->shown());
    }

    void upAndDownRecallSentInput()
    {
        lac->channelDropdown->setCurrentIndex(3);
        for (const char *command : {"look", "east", "east", "hp"}) {
            type(QString::fromUtf8(command));
            lac->sendCommand();
        }
        // Four lines were sent, but the second "east" in a row adds nothing, so three entries
        // remain.
        QCOMPARE(lac->history(), (QStringList{"look", "east", "hp"}));

        type(QStringLiteral("打坐"));
        // Leaving the typed text for the history must keep 打坐 aside, because stepping past the
        // newest entry brings it back.
        lac->recallOlder();
        QCOMPARE(lac->commandField->text(), QStringLiteral("hp"));
        lac->recallOlder();
        lac->recallOlder();
        lac->recallOlder(); // stays at the oldest
        QCOMPARE(lac->commandField->text(), QStringLiteral("look"));
        // From "look" the way forward is "east", then "hp", then the kept text. A further step
        // stays there.
        lac->recallNewer();
        QCOMPARE(lac->commandField->text(), QStringLiteral("east"));
        lac->recallNewer();
        lac->recallNewer(); // past the newest: what was being typed
        QCOMPARE(lac->commandField->text(), QStringLiteral("打坐"));
        lac->recallNewer();
        QCOMPARE(lac->commandField->text(), QStringLiteral("打坐"));

        // A recalled line is sent like a typed one.
        lac->recallOlder();
        lac->sendCommand();
        QTRY_COMPARE(lastSent(), QStringLiteral("hp"));
    }

    // The typed text is stored, not the frame: the channel is chat, yet the entry reads "5" and
    // not "chat 5". Of the HistoryLimit + 5 lines, 0 to 4 are dropped.
    void historyIsBounded()
    {
        for (int i = 0; i < LogAndChat::HistoryLimit + 5; ++i) {
            type(QString::number(i));
            lac->sendCommand();
        }
        QCOMPARE(lac->history().size(), LogAndChat::HistoryLimit);
        QCOMPARE(lac->history().constFirst(), QStringLiteral("5"));
        // Three steps more than there are entries, to show that going back stops at the oldest one
        // and does not wrap round.
        for (int i = 0; i < LogAndChat::HistoryLimit + 3; ++i)
            lac->recallOlder();
        QCOMPARE(lac->commandField->text(), QStringLiteral("5"));
    }

    void placeholderNamesTheChannel_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("placeholder");
        QTest::newRow("chat") << 0 << "闲聊：说点什么";
        QTest::newRow("family") << 1 << "门派：对同门说点什么";
        QTest::newRow("rumor") << 2 << "谣言：散布一句传闻";
        QTest::newRow("command") << 3 << "指令：输入命令";
    }
    void placeholderNamesTheChannel()
    {
        QFETCH(int, index);
        QFETCH(QString, placeholder);
        QCOMPARE(lac->placeholder(), QStringLiteral("闲聊：说点什么"));
        QSignalSpy changed(lac, &LogAndChat::placeholderChanged);
        lac->channelDropdown->setCurrentIndex(index);
        QCOMPARE(lac->placeholder(), placeholder);
        // Index 0 is already chosen at the start, so selecting it again must not signal a change.
        QCOMPARE(changed.count(), index == 0 ? 0 : 1);
        // An index out of range changes neither the word nor the hint.
        lac->channelDropdown->setCurrentIndex(9);
        QCOMPARE(lac->placeholder(), placeholder);
    }

    // stored is the saved preference, and an invalid QVariant means that none was saved. A value
    // that is no index from 0 to 3 must fall back to chat.
    void channelIsRememberedAcrossStarts_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("index");
        QTest::newRow("first start: chat") << QVariant() << "chat" << 0;
        QTest::newRow("rumor") << QVariant(2) << "rumor" << 2;
        // An empty word is a valid result: it stands for plain commands and must not be mistaken
        // for a missing setting.
        QTest::newRow("commands") << QVariant(3) << "" << 3;
        QTest::newRow("out of range: chat") << QVariant(7) << "chat" << 0;
        QTest::newRow("not a number: chat") << QVariant("rumor") << "chat" << 0;
    }
    void channelIsRememberedAcrossStarts()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, word);
        QFETCH(int, index);

        if (stored.isValid())
            f->preferences->setString(LogAndChat::ChannelKey, stored.toString());
        // The old client goes first, then a new one starts on the same fixture. The preferences
        // belong to the fixture and outlive the client, which is what makes this a restart.
        f->client.reset();
        QVERIFY(f->startClient());
        f->enterHome();
        // The old page was destroyed with its client, so the pointer has to be fetched again
        // before any use.
        lac = f->client->home()->logPage->component<LogAndChat>();
        QCOMPARE(lac->channelCommand, word);
        QCOMPARE(lac->channelDropdown->currentIndex(), index);
        type(QStringLiteral("x"));
        lac->sendCommand();
        QTRY_COMPARE(lastSent(),
                     word.isEmpty() ? QStringLiteral("x") : word + QStringLiteral(" x"));
        // Choosing a channel stores it; starting does not.
        QCOMPARE(f->preferences->hasKey(LogAndChat::ChannelKey), stored.isValid());
        lac->channelDropdown->setCurrentIndex(1);
        // The fallback -1 is no valid index, so a key that was never written cannot pass for the
        // stored 1.
        QCOMPARE(f->preferences->getInt(LogAndChat::ChannelKey, -1), 1);
    }

    void historyIsReachableByIndex()
    {
        lac->channelDropdown->setCurrentIndex(3);
        QSignalSpy changed(lac, &LogAndChat::historyChanged);
        for (const char *command : {"look", "east", "east", "hp"}) {
            type(QString::fromUtf8(command));
            lac->sendCommand();
        }
        // One signal for each real change: four lines are sent, but the repeated "east" leaves the
        // history as it is.
        QCOMPARE(changed.count(), 3);
        type(QStringLiteral("打"));
        // Index 0 is the oldest entry. The jump also keeps the typed 打 aside, as a step with Up
        // would.
        lac->recallAt(0);
        QCOMPARE(lac->commandField->text(), QStringLiteral("look"));
        // From there Up and Down go on as from any recalled line.
        lac->recallNewer();
        QCOMPARE(lac->commandField->text(), QStringLiteral("east"));
        lac->recallNewer();
        lac->recallNewer();
        QCOMPARE(lac->commandField->text(), QStringLiteral("打"));
        // With three entries the valid indices are 0 to 2. Both 3 and -1 are ignored and leave the
        // field as it was.
        lac->recallAt(3);
        lac->recallAt(-1);
        QCOMPARE(lac->commandField->text(), QStringLiteral("打"));
    }

    void linesAreCopiedAsShown()
    {
        f->feed(frames::text(QStringLiteral("你来到了扬州城。")));
        f->feed(playerChat(QStringLiteral("你好")));
        f->feed(
            messageInfo(QJsonObject{{"id", "root"}, {"changleName", "系统"}, {"message", "公告"}}));
        // The empty text adds no line, so the button row lands at index 1 of the log, right after
        // the first text.
        f->feed(frames::text(QString(), buttons({"看", "look"})));

        ui::Container *log = lac->logLines;
        QCOMPARE(lac->lineText(log->child(0)), QStringLiteral("你来到了扬州城。"));
        QCOMPARE(lac->lineText(log->child(1)), QString()); // a button row is not text
        QCOMPARE(lac->lineText(lac->chatLines->child(0)), QStringLiteral("闲聊 张三 ：你好"));
        QCOMPARE(lac->lineText(lac->chatLines->child(1)), QStringLiteral("系统 公告"));
        // No line at all gives an empty text, so a caller may pass on a line it did not find.
        QCOMPARE(lac->lineText(nullptr), QString());

        lac->copyText(lac->lineText(lac->chatLines->child(0)));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("闲聊 张三 ：你好"));
        QCOMPARE(f->client->notifier()->launched().constLast().text, QStringLiteral("已复制"));
        const qsizetype toasts = f->client->notifier()->launched().size();
        // Copying an empty text does nothing: no second notice appears, and the clipboard keeps
        // the earlier line instead of being cleared.
        lac->copyText(QString());
        QCOMPARE(f->client->notifier()->launched().size(), toasts);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("闲聊 张三 ：你好"));
    }
};

// Creates the application object before the tests run; the clipboard, the timers and the network
// connections all depend on it.
QTEST_MAIN(TestLogChat)
#include "tst_logchat.moc"
