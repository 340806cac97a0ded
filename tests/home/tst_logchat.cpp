#include "home/ChatLog.h"
#include "home/Home.h"
#include "home/InfoButtonUI.h"
#include "home/LogAndChat.h"
#include "support/ClientFixture.h"
#include "ui/Button.h"
#include "ui/Container.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using Home::ChatLog;
using Home::InfoButtonUI;
using Home::LogAndChat;

namespace {

QString compact(const QJsonObject &o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}
QString compact(const QJsonArray &a)
{
    return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}

QJsonArray buttons(const QStringList &namesAndCmds)
{
    QJsonArray entries;
    for (qsizetype i = 0; i + 1 < namesAndCmds.size(); i += 2)
        entries.append(QJsonObject{{"name", namesAndCmds.at(i)}, {"cmd", namesAndCmds.at(i + 1)}});
    return entries;
}

QString gameText(const QString &msg)
{
    return compact(QJsonObject{{"code", "0"}, {"msg", msg}});
}
QString gameText(const QString &msg, const QJsonArray &data)
{
    return compact(QJsonObject{{"code", "0"}, {"msg", msg}, {"data", data}});
}
QString infoButton(const QJsonArray &data)
{
    return compact(QJsonObject{{"code", "infoButton"}, {"data", compact(data)}});
}
QString messageInfo(const QJsonObject &chat)
{
    return compact(QJsonObject{{"code", "messageInfo"}, {"data", compact(chat)}});
}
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
    QStringList labels;
    for (ui::Node *button : entry->sceneChildren())
        labels << button->component<InfoButtonUI>()->nameText->text();
    return QLatin1Char('[') + labels.join(QLatin1Char('|')) + QLatin1Char(']');
}

} // namespace

class TestLogChat : public QObject
{
    Q_OBJECT

    std::unique_ptr<ClientFixture> f;
    LogAndChat *lac = nullptr;

    QStringList log() const
    {
        QStringList entries;
        for (ui::Node *entry : lac->logInformationContainer->sceneChildren())
            entries << describe(entry);
        return entries;
    }
    ChatLog *chatLine(int i) const { return lac->chatGroup->child(i)->component<ChatLog>(); }
    void fillLog(int lines, int rows)
    {
        for (int i = 0; i < lines; ++i)
            f->feed(gameText(QStringLiteral("line %1").arg(i)));
        for (int i = 0; i < rows; ++i)
            f->feed(infoButton(buttons({QStringLiteral("row %1").arg(i), QStringLiteral("cmd")})));
    }
    void type(const QString &text) { lac->CmdInputField->setText(text); }
    QString lastSent() const
    {
        const QStringList frames = f->sent();
        return frames.isEmpty() ? QStringLiteral("(nothing sent)") : frames.constLast();
    }

private slots:
    void init()
    {
        f = std::make_unique<ClientFixture>(1);
        QVERIFY(f->start());
        f->enterHome();
        lac = f->client->home()->LogInterface->component<LogAndChat>();
        QVERIFY(lac);
        new QAbstractItemModelTester(lac->logInformationContainer->childModel(),
                                     QAbstractItemModelTester::FailureReportingMode::Fatal, lac);
        new QAbstractItemModelTester(lac->chatGroup->childModel(),
                                     QAbstractItemModelTester::FailureReportingMode::Fatal, lac);
    }
    void cleanup()
    {
        lac = nullptr;
        f.reset();
    }

    void startsWithTheLogInFront()
    {
        QVERIFY(lac->logPanel->activeInHierarchy());
        QVERIFY(!lac->ChatPanel->shown());
        QVERIFY(!lac->messageInfoNumber->shown());
        QCOMPARE(lac->number, 0);
        QCOMPARE(lac->cmdsStr, QStringLiteral("chat"));
        QCOMPARE(lac->ChDropdown->options().size(), 4);
    }

    void gameTextTrimsAtOneHundred_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("head");

        const QString text = gameText(QStringLiteral("新的一行"));
        QTest::newRow("99 + 1 keeps all")
            << 99 << 0 << text << 100 << QStringList{"line 0", "line 1"};
        QTest::newRow("exactly 100 empties it") << 100 << 0 << text << 1 << QStringList{"新的一行"};
        QTest::newRow("100, text with buttons")
            << 100 << 0 << gameText(QStringLiteral("有人"), buttons({"看", "look"})) << 2
            << QStringList{"有人", "[看]"};
        QTest::newRow("rows never trim; next text cuts 100")
            << 30 << 120 << text << 51 << QStringList{"[row 70]", "[row 71]"};
        QTest::newRow("empty msg with data adds only a row")
            << 3 << 0 << gameText(QString(), buttons({"走", "east", "停", "halt"})) << 4
            << QStringList{"line 0", "line 1", "line 2", "[走|停]"};
        QTest::newRow("empty msg, no data, still trims")
            << 100 << 0 << gameText(QString()) << 0 << QStringList{};
        QTest::newRow("empty msg, no data, below 100")
            << 5 << 0 << gameText(QString()) << 5 << QStringList{"line 0"};
    }
    void gameTextTrimsAtOneHundred()
    {
        QFETCH(int, lines);
        QFETCH(int, rows);
        QFETCH(QString, frame);
        QFETCH(int, count);
        QFETCH(QStringList, head);

        fillLog(lines, rows);
        QCOMPARE(lac->logInformationContainer->childCount(), lines + rows);
        f->feed(frame);
        QCOMPARE(lac->logInformationContainer->childCount(), count);
        QCOMPARE(log().mid(0, head.size()), head);
    }

    void logButtonsSendTheirCommand_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::newRow("game text") << gameText(
            QStringLiteral("店小二"), buttons({"买酒", "buy jiu from xiao er", "离开", "west"}));
        QTest::newRow("infoButton")
            << infoButton(buttons({"买酒", "buy jiu from xiao er", "离开", "west"}));
    }
    void logButtonsSendTheirCommand()
    {
        QFETCH(QString, frame);
        f->feed(frame);
        ui::Node *row =
            lac->logInformationContainer->child(lac->logInformationContainer->childCount() - 1);
        QCOMPARE(describe(row), QStringLiteral("[买酒|离开]"));
        qobject_cast<ui::Button *>(row->child(1))->tap();
        qobject_cast<ui::Button *>(row->child(0))->tap();
        QTRY_COMPARE(f->sent().mid(f->sent().size() - 2),
                     (QStringList{"west", "buy jiu from xiao er"}));
    }

    void chatKeepsTheNewestHundred()
    {
        QSignalSpy removed(lac->chatGroup->childModel(), &QAbstractItemModel::rowsRemoved);
        for (int i = 0; i < 100; ++i)
            f->feed(playerChat(QStringLiteral("#%1").arg(i)));
        QCOMPARE(lac->chatGroup->childCount(), 100);
        QCOMPARE(removed.count(), 0);
        f->feed(playerChat(QStringLiteral("#100")));
        QCOMPARE(lac->chatGroup->childCount(), 100);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(chatLine(0)->lOGText->text(), QStringLiteral("：#1"));
        QCOMPARE(chatLine(99)->lOGText->text(), QStringLiteral("：#100"));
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
        QTest::newRow("system, nickName not read") << QJsonObject{{"id", "root"},
                                                                  {"changleName", "系统"},
                                                                  {"message", "服务器将于午时维护"}}
                                                   << ""
                                                   << "服务器将于午时维护"
                                                   << "" << false;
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
        QCOMPARE(lac->chatGroup->childCount(), 1);
        ChatLog *line = chatLine(0);
        QCOMPARE(line->chat->text(), chat.value("changleName").toString());
        QCOMPARE(line->userName->text(), userName);
        QCOMPARE(line->lOGText->text(), text);
        QCOMPARE(line->cmd, cmd);
        QCOMPARE(line->sender()->shown(), senderShown);
    }

    void tappingTheSenderLooksAtThem()
    {
        f->feed(playerChat(QStringLiteral("来比武"), QStringLiteral("player 7")));
        qobject_cast<ui::Button *>(chatLine(0)->sender())->tap();
        QTRY_COMPARE(lastSent(), QStringLiteral("look player 7"));
    }

    void channelChoosesTheCommandWord_data()
    {
        QTest::addColumn<QList<int>>("indices");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("frame");

        QTest::newRow("default") << QList<int>{} << "你好"
                                 << "chat 你好";
        QTest::newRow("0 chat") << QList<int>{2, 0} << "你好"
                                << "chat 你好";
        QTest::newRow("1 family") << QList<int>{1} << "师父"
                                  << "family 师父";
        QTest::newRow("2 rumor") << QList<int>{2} << "传闻"
                                 << "rumor 传闻";
        QTest::newRow("3 plain command") << QList<int>{3} << "look"
                                         << "look";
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
            lac->ChDropdown->setCurrentIndex(index);
        type(typed);
        lac->SendCmd();
        QTRY_COMPARE(lastSent(), frame);
        QCOMPARE(lac->CmdInputField->text(), QString());
    }

    void emptyLineSendsNothingAndStays()
    {
        lac->SendCmd();
        type(QStringLiteral("east"));
        lac->ChDropdown->setCurrentIndex(3);
        lac->SendCmd();
        QTRY_COMPARE(lastSent(), QStringLiteral("east"));
        lac->SendCmd();
        type(QStringLiteral("west"));
        lac->SendCmd();
        QTRY_COMPARE(lastSent(), QStringLiteral("west"));
        QVERIFY(!f->sent().contains(QStringLiteral("chat ")));
        QVERIFY(!f->sent().contains(QString()));
        QCOMPARE(f->sent().count(QStringLiteral("east")), 1);
    }

    void unreadCounter()
    {
        f->feed(playerChat(QStringLiteral("一")));
        f->feed(playerChat(QStringLiteral("二")));
        QCOMPARE(lac->number, 2);
        QCOMPARE(lac->messageInfoNumber->text(), QStringLiteral("未读聊天信息：2"));
        QVERIFY(lac->messageInfoNumber->shown());

        lac->ToggleLogAndChatPanel();
        QVERIFY(lac->ChatPanel->shown());
        QVERIFY(!lac->logPanel->shown());
        QCOMPARE(lac->number, 0);
        QVERIFY(!lac->messageInfoNumber->shown());

        // Read while the chat is in front: nothing unread.
        f->feed(playerChat(QStringLiteral("三")));
        QCOMPARE(lac->number, 0);
        QVERIFY(!lac->messageInfoNumber->shown());

        lac->ToggleLogAndChatPanel();
        QVERIFY(lac->logPanel->shown());
        QVERIFY(!lac->ChatPanel->shown());
        f->feed(playerChat(QStringLiteral("四")));
        QCOMPARE(lac->messageInfoNumber->text(), QStringLiteral("未读聊天信息：1"));

        // The log shown beside the chat still counts; only the switch resets the count.
        lac->ChatPanel->show();
        f->feed(playerChat(QStringLiteral("五")));
        QCOMPARE(lac->number, 2);
        QVERIFY(lac->messageInfoNumber->shown());
        // A system line is a chat line too.
        f->feed(
            messageInfo(QJsonObject{{"id", "root"}, {"changleName", "系统"}, {"message", "公告"}}));
        QCOMPARE(lac->messageInfoNumber->text(), QStringLiteral("未读聊天信息：3"));
    }

    void badLogPayloadKeepsWhatWasMade_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QStringList>("tail");
        QTest::addColumn<int>("count");

        QTest::newRow("no msg: trimmed, nothing added")
            << 100 << compact(QJsonObject{{"code", "0"}}) << QStringList{} << 0;
        QTest::newRow("data not an array: the line stays")
            << 1 << compact(QJsonObject{{"code", "0"}, {"msg", "文字"}, {"data", "[]"}})
            << QStringList{"line 0", "文字"} << 2;
        QTest::newRow("second entry without cmd: row with the first")
            << 1
            << gameText(QStringLiteral("文字"),
                        QJsonArray{QJsonObject{{"name", "甲"}, {"cmd", "a"}},
                                   QJsonObject{{"name", "乙"}},
                                   QJsonObject{{"name", "丙"}, {"cmd", "c"}}})
            << QStringList{"文字", "[甲]"} << 3;
        QTest::newRow("infoButton data not JSON")
            << 1 << compact(QJsonObject{{"code", "infoButton"}, {"data", "[{\"name\":"}})
            << QStringList{"line 0"} << 1;
        QTest::newRow("infoButton data an object")
            << 1 << compact(QJsonObject{{"code", "infoButton"}, {"data", "{\"name\":\"x\"}"}})
            << QStringList{"line 0"} << 1;
        QTest::newRow("infoButton entry not an object")
            << 1 << infoButton(QJsonArray{QJsonObject{{"name", "甲"}, {"cmd", "a"}}, "乙"})
            << QStringList{"line 0", "[甲]"} << 2;
        QTest::newRow("infoButton data inline, not text")
            << 1 << compact(QJsonObject{{"code", "infoButton"}, {"data", buttons({"甲", "a"})}})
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
        QCOMPARE(lac->logInformationContainer->childCount(), count);
        QCOMPARE(log().mid(count - tail.size()), tail);
        // The next message is handled as usual.
        f->feed(gameText(QStringLiteral("之后")));
        QCOMPARE(log().constLast(), QStringLiteral("之后"));
    }

    void badChatPayloadKeepsWhatWasMade_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<int>("count");

        QTest::newRow("not JSON, at the limit: the oldest is gone")
            << 100 << compact(QJsonObject{{"code", "messageInfo"}, {"data", "{\"id\":"}}) << 99;
        QTest::newRow("no data") << 3 << compact(QJsonObject{{"code", "messageInfo"}}) << 3;
        QTest::newRow("player without nickName adds no half line")
            << 3
            << messageInfo(QJsonObject{{"id", "u1"}, {"changleName", "闲聊"}, {"message", "x"}})
            << 3;
        QTest::newRow("no message")
            << 3 << messageInfo(QJsonObject{{"id", "root"}, {"changleName", "系统"}}) << 3;
        QTest::newRow("an array") << 3
                                  << compact(QJsonObject{{"code", "messageInfo"}, {"data", "[]"}})
                                  << 3;
    }
    void badChatPayloadKeepsWhatWasMade()
    {
        QFETCH(int, lines);
        QFETCH(QString, frame);
        QFETCH(int, count);

        for (int i = 0; i < lines; ++i)
            f->feed(playerChat(QStringLiteral("#%1").arg(i)));
        const int unread = lac->number;
        f->feed(frame);
        QCOMPARE(lac->chatGroup->childCount(), count);
        QCOMPARE(lac->number, unread);
        QCOMPARE(chatLine(count - 1)->lOGText->text(), QStringLiteral("：#%1").arg(lines - 1));
        f->feed(playerChat(QStringLiteral("之后")));
        QCOMPARE(chatLine(lac->chatGroup->childCount() - 1)->lOGText->text(),
                 QStringLiteral("：之后"));
    }

    void scrollTasksRunAfterTheirDelay_data()
    {
        QTest::addColumn<bool>("chat");
        QTest::newRow("log") << false;
        QTest::newRow("chat") << true;
    }
    void scrollTasksRunAfterTheirDelay()
    {
        QFETCH(bool, chat);
        ui::ScrollBar *bar = chat ? lac->chatScrollBar : lac->logScrollBar;
        bar->setValue(0.6); // the player scrolled back
        QSignalSpy set(bar, &ui::ScrollBar::valueChanged);
        for (int i = 0; i < 2; ++i)
            f->feed(chat ? playerChat(QStringLiteral("快")) : gameText(QStringLiteral("快")));
        QTest::qWait(100);
        QCOMPARE(set.count(), 0);
        QCOMPARE(bar->value(), 0.6);
        // Two messages, two tasks, neither merged nor cancelled.
        QTRY_COMPARE(set.count(), 2);
        QCOMPARE(bar->value(), 0.0);
    }

    void infoButtonRowStartsNoScroll()
    {
        lac->logScrollBar->setValue(0.5);
        QSignalSpy set(lac->logScrollBar, &ui::ScrollBar::valueChanged);
        f->feed(infoButton(buttons({"甲", "a"})));
        QTest::qWait(LogAndChat::ScrollDelayMs + 150);
        QCOMPARE(set.count(), 0);
        QCOMPARE(lac->logScrollBar->value(), 0.5);
    }

    void functionButtonsFollowTheRoomView()
    {
        ui::Node *room = f->client->home()->JIANGHU_PAGE;
        QVERIFY(!room->shown());
        QVERIFY(!lac->functionButtons->shown());
        room->show();
        QVERIFY(lac->functionButtons->shown());
        room->hide();
        QVERIFY(!lac->functionButtons->shown());
    }

    void upAndDownRecallSentInput()
    {
        lac->ChDropdown->setCurrentIndex(3);
        for (const char *command : {"look", "east", "east", "hp"}) {
            type(QString::fromUtf8(command));
            lac->SendCmd();
        }
        QCOMPARE(lac->history(), (QStringList{"look", "east", "hp"}));

        type(QStringLiteral("打坐"));
        lac->RecallOlder();
        QCOMPARE(lac->CmdInputField->text(), QStringLiteral("hp"));
        lac->RecallOlder();
        lac->RecallOlder();
        lac->RecallOlder(); // stays at the oldest
        QCOMPARE(lac->CmdInputField->text(), QStringLiteral("look"));
        lac->RecallNewer();
        QCOMPARE(lac->CmdInputField->text(), QStringLiteral("east"));
        lac->RecallNewer();
        lac->RecallNewer(); // past the newest: what was being typed
        QCOMPARE(lac->CmdInputField->text(), QStringLiteral("打坐"));
        lac->RecallNewer();
        QCOMPARE(lac->CmdInputField->text(), QStringLiteral("打坐"));

        // A recalled line is sent like a typed one.
        lac->RecallOlder();
        lac->SendCmd();
        QTRY_COMPARE(lastSent(), QStringLiteral("hp"));
    }

    void historyIsBounded()
    {
        for (int i = 0; i < LogAndChat::HistoryLimit + 5; ++i) {
            type(QString::number(i));
            lac->SendCmd();
        }
        QCOMPARE(lac->history().size(), LogAndChat::HistoryLimit);
        QCOMPARE(lac->history().constFirst(), QStringLiteral("5"));
        for (int i = 0; i < LogAndChat::HistoryLimit + 3; ++i)
            lac->RecallOlder();
        QCOMPARE(lac->CmdInputField->text(), QStringLiteral("5"));
    }
};

QTEST_MAIN(TestLogChat)
#include "tst_logchat.moc"
