#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/Dropdown.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/Node.h"
#include "ui/ScrollBar.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace ui {
class Template;
}

namespace Home {

// The log of game text with its command buttons, the chat with its channels, and the command
// line under both.
class LogAndChat : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Node *logPanel MEMBER logPanel CONSTANT)
    Q_PROPERTY(ui::Container *logInformationContainer MEMBER logInformationContainer CONSTANT)
    Q_PROPERTY(ui::Node *ChatPanel MEMBER ChatPanel CONSTANT)
    Q_PROPERTY(ui::ScrollBar *chatScrollBar MEMBER chatScrollBar CONSTANT)
    Q_PROPERTY(ui::ScrollBar *logScrollBar MEMBER logScrollBar CONSTANT)
    Q_PROPERTY(ui::Dropdown *ChDropdown MEMBER ChDropdown CONSTANT)
    Q_PROPERTY(ui::InputField *CmdInputField MEMBER CmdInputField CONSTANT)
    Q_PROPERTY(ui::Container *chatGroup MEMBER chatGroup CONSTANT)
    Q_PROPERTY(ui::Label *messageInfoNumber MEMBER messageInfoNumber CONSTANT)
    Q_PROPERTY(ui::Node *functionButtons MEMBER functionButtons CONSTANT)

public:
    explicit LogAndChat(ui::Node *page);

    ui::Node *logPanel = nullptr;
    ui::Template *logInformation = nullptr;
    ui::Template *logItemUI = nullptr;
    ui::Template *logButtonUI = nullptr;
    ui::Container *logInformationContainer = nullptr;
    ui::Node *ChatPanel = nullptr;
    ui::ScrollBar *chatScrollBar = nullptr;
    ui::ScrollBar *logScrollBar = nullptr;
    ui::Dropdown *ChDropdown = nullptr;
    QString cmdsStr = QStringLiteral("chat");
    ui::InputField *CmdInputField = nullptr;
    ui::Container *chatGroup = nullptr;
    ui::Template *chatLogItem = nullptr;
    ui::Label *messageInfoNumber = nullptr;
    int number = 0;
    ui::Node *functionButtons = nullptr;

    static constexpr int LogTrimThreshold = 100;
    static constexpr int ChatLimit = 100;
    static constexpr int ScrollDelayMs = 200;
    static constexpr int HistoryLimit = 50;

    void AddLogInformationToTheLogContainer(const ServerMessage &message);
    void WhetherToClearTheLog();
    void AddLogButton(const ServerMessage &message);
    void AddLogItem(const ServerMessage &message);
    void AddChat(const ServerMessage &message);

    Q_INVOKABLE void SendCmd();
    Q_INVOKABLE void DropDowSelect(int index);
    Q_INVOKABLE void ToggleLogAndChatPanel();

    void InsSrollBarChat();
    void InsSrollBarLog();

    // The command line's history of sent inputs, newest last: Up steps back, Down forward; past
    // the newest, Down brings back what was being typed.
    Q_INVOKABLE void RecallOlder();
    Q_INVOKABLE void RecallNewer();
    QStringList history() const { return m_history; }

private:
    void start();
    void addButtonRow(const QJsonArray &entries);
    void followRoomView();
    void remember(const QString &input);

    QStringList m_history;
    // Where Up/Down stand in the history; its size means "not browsing".
    qsizetype m_recall = 0;
    QString m_draft;
};

} // namespace Home
