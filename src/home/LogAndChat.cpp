// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/LogAndChat.h"

#include "common/LogButton.h"
#include "core/ClientRoot.h"
#include "core/DelayQueue.h"
#include "core/JsonRead.h"
#include "core/Preferences.h"
#include "core/SendToServer.h"
#include "home/ChatEntry.h"
#include "home/Home.h"
#include "home/Mentions.h"
#include "home/QuickBar.h"
#include "ui/Notifier.h"
#include "ui/Template.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QPointer>

namespace home {

namespace {
const QString Msg = QStringLiteral("msg");
const QString Data = QStringLiteral("data");

// By drop-down index: the command word, and what the field's hint says typing does.
struct Channel
{
    QString word;
    QString hint;
};
const Channel Channels[] = {
    {QStringLiteral("chat"), QStringLiteral("说点什么")},
    {QStringLiteral("family"), QStringLiteral("对同门说点什么")},
    {QStringLiteral("rumor"), QStringLiteral("散布一句传闻")},
    {QString(), QStringLiteral("输入命令")},
};
constexpr int ChannelCount = int(std::size(Channels));
} // namespace

LogAndChat::LogAndChat(ui::Node *page)
    : ui::Component(page)
    , m_logScroll(new core::DelayQueue(
          std::chrono::milliseconds(ScrollDelayMs),
          [this] { scrollToNewest(logScrollBar, logNewLines); }, this))
    , m_chatScroll(new core::DelayQueue(
          std::chrono::milliseconds(ScrollDelayMs),
          [this] { scrollToNewest(chatScrollBar, chatNewLines); }, this))
    , m_logHold(new QTimer(this))
{
    m_logHold->setSingleShot(true);
    m_logHold->setTimerType(Qt::PreciseTimer);
    m_logHold->setInterval(HoldMs);
    connect(m_logHold, &QTimer::timeout, this, &LogAndChat::releaseLogHold);
    connect(page, &ui::Node::started, this, &LogAndChat::start);
}

void LogAndChat::finishScene(core::Preferences *preferences)
{
    wireMarker(logScrollBar, logNewLines);
    wireMarker(chatScrollBar, chatNewLines);

    m_preferences = preferences;
    const int saved = preferences ? preferences->getInt(ChannelKey, -1) : -1;
    if (saved >= 0 && saved < ChannelCount)
        channelDropdown->setCurrentIndex(saved);
}

void LogAndChat::wireMarker(ui::ScrollBar *bar, ui::Button *marker)
{
    // Back at the newest end, by a tap on the marker or by the player's own scrolling: nothing
    // new is left unseen.
    marker->setAction([bar, marker] {
        marker->hide();
        bar->setValue(0);
        bar->setHeld(false);
    });
    const auto seen = [bar, marker] {
        if (bar->value() <= 0 && !bar->held())
            marker->hide();
    };
    connect(bar, &ui::ScrollBar::valueChanged, marker, seen);
    connect(bar, &ui::ScrollBar::heldChanged, marker, seen);
}

void LogAndChat::start()
{
    unreadCount = 0;
    unreadLabel->hide();
    functionButtons->hide();
    followRoomView();
}

void LogAndChat::followRoomView()
{
    // The room view's own flag decides; following its change signal gives the same result as
    // looking at it every frame.
    ::ClientRoot *root = ClientRoot::of(node());
    ui::Node *homeInterface = root ? root->homeInterface() : nullptr;
    auto *home = homeInterface ? homeInterface->component<::home::Home>() : nullptr;
    ui::Node *room = home ? home->roomView : nullptr;
    if (!room)
        return;
    const QPointer<ui::Node> watched(room);
    const auto follow = [this, watched] {
        if (watched)
            functionButtons->setShown(watched->shown());
    };
    connect(room, &ui::Node::shownChanged, this, follow);
    follow();
}

void LogAndChat::addGameText(const ServerMessage &message)
{
    const QString text = message.text(Msg);
    if (!text.isEmpty()) {
        // At the cap the oldest line becomes the newest, one at a time, as trimLog() would cut.
        logLines->createWithin<ui::Label>(logLineTemplate, LogLimit)->setText(text);
    }
    if (message.has(Data))
        addTextButtons(message);
    scrollLogToEnd();
}

void LogAndChat::trimLog()
{
    // Makes room for one more entry. Trimming one at a time keeps the newest LogLimit entries
    // on screen; cutting a block would blank what the player is reading.
    const int excess = logLines->childCount() - LogLimit + 1;
    if (excess > 0)
        logLines->destroyFirst(excess);
}

void LogAndChat::addTextButtons(const ServerMessage &message)
{
    addButtonRow(core::json::array(message.envelope(), "data"));
}

void LogAndChat::addLogButtons(const ServerMessage &message)
{
    addButtonRow(core::json::asArray(message.data()));
}

void LogAndChat::addButtonRow(const core::json::JsonElement &entries)
{
    trimLog();
    auto *row = logLines->create<ui::Container>(logRowTemplate);
    for (const core::json::JsonElement value : entries.items()) {
        // Read the whole entry first, so a bad one leaves no half-labelled button behind.
        const core::json::JsonElement entry = core::json::asObject(value);
        const QString name = core::json::text(entry, "name");
        const QString cmd = core::json::text(entry, "cmd");
        ui::Node *button = row->create(logButtonTemplate);
        auto *info = button->component<common::LogButton>();
        info->command = cmd;
        info->nameText->setText(name);
        if (auto *tappable = qobject_cast<ui::Button *>(button))
            tappable->addAction([this] { holdLog(); });
    }
}

void LogAndChat::addChatLine(const ServerMessage &message)
{
    // Read the whole line before the oldest makes room for it: a faulty message costs no line.
    const core::json::JsonElement chat = core::json::asObject(message.data());
    const QString id = core::json::text(chat, "id");
    const QString channel = core::json::text(chat, "changleName");
    const QString text = core::json::text(chat, "message");
    const bool system = id == QLatin1String("root");
    const QString nickName = system ? QString() : core::json::text(chat, "nickName");

    // At the cap the oldest line becomes the newest; its sender goes with its old text.
    auto *line = chatLines->createWithin(chatLineTemplate, ChatLimit)->component<ChatEntry>();
    line->senderId.clear();
    line->channel->setText(channel);
    line->message->setText(text);
    if (system) {
        line->userName->sceneParent()->hide();
    } else {
        line->message->setText(QStringLiteral("：") + text);
        line->userName->setText(QLatin1Char(' ') + nickName + QLatin1Char(' '));
        line->senderId = id;
    }

    scrollChatToEnd();
    if (Mentions *mentions = Mentions::of(node()))
        mentions->chatLineAdded(nickName, text);

    // The player's own words, come back from the server, are no news to them.
    const bool own = !system && m_ownChat.removeOne(text);
    if (logPanel->shown() && !own) {
        ++unreadCount;
        unreadLabel->setText(QStringLiteral("未读聊天信息：") + QString::number(unreadCount));
        unreadLabel->show();
    }
}

void LogAndChat::sendCommand()
{
    const QString text = commandField->text();
    if (text.isEmpty())
        return;
    // A leading "\" sends the rest as typed; on the command channel a first word that is an
    // alias runs the alias's commands instead.
    const std::optional<QString> literal = AliasTable::literal(text);
    if (!literal && channelCommand.isEmpty()) {
        QuickBar *bar = QuickBar::of(node());
        const QuickBar::AliasRun run = bar ? bar->runAlias(text) : QuickBar::AliasRun::NotAlias;
        if (run == QuickBar::AliasRun::Refused)
            return;
        if (run == QuickBar::AliasRun::Started) {
            remember(text);
            commandField->setText(QString());
            return;
        }
    }
    const QString line = literal.value_or(text);
    if (line.isEmpty())
        return;
    // Not sent (the connection is down): the text stays in the field, to be sent again.
    if (!sendToServer(node(),
                      channelCommand.isEmpty() ? line : channelCommand + QLatin1Char(' ') + line))
        return;
    if (!channelCommand.isEmpty()) {
        m_ownChat.append(line);
        if (m_ownChat.size() > OwnChatLimit)
            m_ownChat.removeFirst();
    }
    remember(text);
    commandField->setText(QString());
}

void LogAndChat::selectChannel(int index)
{
    if (index < 0 || index >= ChannelCount)
        return;
    channelCommand = Channels[index].word;
    if (m_preferences && m_preferences->getInt(ChannelKey, -1) != index)
        m_preferences->setInt(ChannelKey, index);
    if (m_channel != index) {
        m_channel = index;
        emit placeholderChanged();
    }
}

QString LogAndChat::placeholder() const
{
    const QStringList names = channelDropdown ? channelDropdown->options() : QStringList();
    const QString name = m_channel < names.size() ? names.at(m_channel) : QString();
    return name + QStringLiteral("：") + Channels[m_channel].hint;
}

void LogAndChat::toggleLogAndChat()
{
    chatPanel->setShown(!chatPanel->shown());
    logPanel->setShown(!logPanel->shown());
    if (chatPanel->shown()) {
        unreadCount = 0;
        unreadLabel->hide();
    }
}

void LogAndChat::scrollChatToEnd()
{
    m_chatScroll->request();
}

void LogAndChat::scrollLogToEnd()
{
    m_logScroll->request();
}

void LogAndChat::holdLog()
{
    logScrollBar->setHeld(true);
    m_logHold->start();
}

void LogAndChat::releaseLogHold()
{
    m_logHold->stop();
    logScrollBar->setHeld(false);
}

void LogAndChat::scrollToNewest(ui::ScrollBar *bar, ui::Button *marker)
{
    // A bar away from the newest end was put there by the player, who is reading older lines;
    // a held bar keeps the log under a finger that just tapped in it. Either way the lines stay
    // where they are and the marker offers the way to the new ones. At the newest end the bar
    // stays at 0, and the view follows the new lines by itself.
    if (bar->value() > 0 || bar->held())
        marker->show();
}

QString LogAndChat::lineText(ui::Node *entry) const
{
    if (!entry)
        return {};
    if (auto *line = entry->component<ChatEntry>())
        return line->lineText();
    if (auto *label = qobject_cast<ui::Label *>(entry))
        return label->text();
    return {};
}

void LogAndChat::copyText(const QString &text)
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (text.isEmpty() || !app)
        return;
    QGuiApplication::clipboard()->setText(text);
    if (::ClientRoot *root = ClientRoot::of(node()))
        root->notificationLauncher()->launch(QString(), QStringLiteral("已复制"));
}

void LogAndChat::remember(const QString &typed)
{
    // A blank left over by the keyboard makes no new entry.
    const QString input = typed.trimmed();
    const bool repeated =
        input.isEmpty() || (!m_history.isEmpty() && m_history.constLast() == input);
    if (!repeated)
        m_history.append(input);
    if (m_history.size() > HistoryLimit)
        m_history.remove(0, m_history.size() - HistoryLimit);
    m_recall = m_history.size();
    m_draft.clear();
    if (!repeated)
        emit historyChanged();
}

void LogAndChat::recallOlder()
{
    if (m_recall <= 0)
        return;
    if (m_recall == m_history.size())
        m_draft = commandField->text();
    --m_recall;
    commandField->setText(m_history.at(m_recall));
}

void LogAndChat::recallNewer()
{
    if (m_recall >= m_history.size())
        return;
    ++m_recall;
    commandField->setText(m_recall == m_history.size() ? m_draft : m_history.at(m_recall));
}

void LogAndChat::recallAt(int index)
{
    if (index < 0 || index >= m_history.size())
        return;
    if (m_recall == m_history.size())
        m_draft = commandField->text();
    m_recall = index;
    commandField->setText(m_history.at(index));
}

} // namespace home
