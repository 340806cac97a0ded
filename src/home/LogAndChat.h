// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ServerMessage.h"
#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/Dropdown.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/Node.h"
#include "ui/ScrollBar.h"

#include <QStringList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace core {
class DelayQueue;
class Preferences;
} // namespace core
namespace ui {
class Template;
}

namespace home {

// The log of game text with its command buttons, the chat with its channels, and the command
// line under both.
class LogAndChat : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Node *logPanel MEMBER logPanel CONSTANT)
    Q_PROPERTY(ui::Container *logLines MEMBER logLines CONSTANT)
    Q_PROPERTY(ui::Node *chatPanel MEMBER chatPanel CONSTANT)
    Q_PROPERTY(ui::ScrollBar *chatScrollBar MEMBER chatScrollBar CONSTANT)
    Q_PROPERTY(ui::ScrollBar *logScrollBar MEMBER logScrollBar CONSTANT)
    Q_PROPERTY(ui::Dropdown *channelDropdown MEMBER channelDropdown CONSTANT)
    Q_PROPERTY(ui::InputField *commandField MEMBER commandField CONSTANT)
    Q_PROPERTY(ui::Container *chatLines MEMBER chatLines CONSTANT)
    Q_PROPERTY(ui::Label *unreadLabel MEMBER unreadLabel CONSTANT)
    Q_PROPERTY(ui::Node *functionButtons MEMBER functionButtons CONSTANT)
    Q_PROPERTY(ui::Button *logNewLines MEMBER logNewLines CONSTANT)
    Q_PROPERTY(ui::Button *chatNewLines MEMBER chatNewLines CONSTANT)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY placeholderChanged)
    Q_PROPERTY(QStringList history READ history NOTIFY historyChanged)

public:
    explicit LogAndChat(ui::Node *page);

    ui::Node *logPanel = nullptr;
    ui::Template *logLineTemplate = nullptr;
    ui::Template *logRowTemplate = nullptr;
    ui::Template *logButtonTemplate = nullptr;
    ui::Container *logLines = nullptr;
    ui::Node *chatPanel = nullptr;
    ui::ScrollBar *chatScrollBar = nullptr;
    ui::ScrollBar *logScrollBar = nullptr;
    ui::Dropdown *channelDropdown = nullptr;
    QString channelCommand = QStringLiteral("chat");
    ui::InputField *commandField = nullptr;
    ui::Container *chatLines = nullptr;
    ui::Template *chatLineTemplate = nullptr;
    ui::Label *unreadLabel = nullptr;
    int unreadCount = 0;
    ui::Node *functionButtons = nullptr;
    // The "新消息" markers: shown when lines arrived while the player read older ones; a tap
    // returns to the newest.
    ui::Button *logNewLines = nullptr;
    ui::Button *chatNewLines = nullptr;

    // Entries of the log (lines and button rows alike) and lines of the chat that are kept; the
    // oldest go one at a time beyond these.
    static constexpr int LogLimit = 1000;
    static constexpr int ChatLimit = 100;
    static constexpr int ScrollDelayMs = 200;
    static constexpr int HistoryLimit = 50;
    // Chat lines sent and not yet heard back from the server, newest last.
    static constexpr int OwnChatLimit = 10;
    // How long a tap on a log button holds the log where it is, so the same button can be
    // tapped again before new lines move it.
    static constexpr int HoldMs = 2000;
    // The Preferences key of the chosen channel (the drop-down's index).
    static inline const QString ChannelKey = QStringLiteral("channel");

    // Called once the scene has filled the fields: wires the markers to their scroll bars and
    // brings back the channel chosen before, from preferences (may be null).
    void finishScene(core::Preferences *preferences);

    void addGameText(const ServerMessage &message);
    void trimLog();
    void addTextButtons(const ServerMessage &message);
    void addLogButtons(const ServerMessage &message);
    void addChatLine(const ServerMessage &message);

    Q_INVOKABLE void sendCommand();
    Q_INVOKABLE void selectChannel(int index);
    Q_INVOKABLE void toggleLogAndChat();

    void scrollChatToEnd();
    void scrollLogToEnd();

    // Holds the log where it is for HoldMs; new lines wait below the marker meanwhile.
    void holdLog();
    // Ends the hold at once (the player is back at the newest end): the log follows again.
    Q_INVOKABLE void releaseLogHold();

    // The command line's history of sent inputs, newest last: Up steps back, Down forward; past
    // the newest, Down brings back what was being typed.
    Q_INVOKABLE void recallOlder();
    Q_INVOKABLE void recallNewer();
    // Puts the history entry at index (0 the oldest) into the field, as Up would reach it.
    Q_INVOKABLE void recallAt(int index);
    QStringList history() const { return m_history; }

    // What the player copies from a log or chat entry: a line's text, a chat line as shown.
    Q_INVOKABLE QString lineText(ui::Node *entry) const;
    Q_INVOKABLE void copyText(const QString &text);

    // The input field's hint: the channel's name and what typing there does.
    QString placeholder() const;

signals:
    void placeholderChanged();
    void historyChanged();

private:
    void start();
    void addButtonRow(const core::json::JsonElement &entries);
    void followRoomView();
    void remember(const QString &typed);
    void wireMarker(ui::ScrollBar *bar, ui::Button *marker);
    static void scrollToNewest(ui::ScrollBar *bar, ui::Button *marker);

    core::Preferences *m_preferences = nullptr;
    core::DelayQueue *m_logScroll = nullptr;
    core::DelayQueue *m_chatScroll = nullptr;
    QTimer *m_logHold = nullptr;
    int m_channel = 0;
    QStringList m_history;
    // What the player said on a channel: the server's echo of it raises no unread count.
    QStringList m_ownChat;
    // Where Up/Down stand in the history; its size means "not browsing".
    qsizetype m_recall = 0;
    QString m_draft;
};

} // namespace home
