#include "home/LogAndChat.h"

#include "core/Config.h"
#include "core/Entiy.h"
#include "core/JsonRead.h"
#include "core/SendCommand.h"
#include "home/ChatLog.h"
#include "home/Home.h"
#include "home/InfoButtonUI.h"
#include "ui/Button.h"
#include "ui/Template.h"

#include <QJsonArray>
#include <QPointer>
#include <QTimer>

namespace Home {

namespace {
const QString Msg = QStringLiteral("msg");
const QString Data = QStringLiteral("data");
} // namespace

LogAndChat::LogAndChat(ui::Node *page)
    : ui::Component(page)
{
    connect(page, &ui::Node::started, this, &LogAndChat::start);
}

void LogAndChat::start()
{
    number = 0;
    messageInfoNumber->hide();
    functionButtons->hide();
    followRoomView();
}

void LogAndChat::followRoomView()
{
    // The room view's own flag decides; following its change signal gives the same result as
    // looking at it every frame.
    ::Entiy *root = Config::Entiy;
    ui::Node *homeInterface = root ? root->HOME_PAGE_UI.data() : nullptr;
    auto *home = homeInterface ? homeInterface->component<::Home::Home>() : nullptr;
    ui::Node *room = home ? home->JIANGHU_PAGE.data() : nullptr;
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

void LogAndChat::AddLogInformationToTheLogContainer(const ServerMessage &message)
{
    WhetherToClearTheLog();
    const QString text = message.text(Msg);
    if (!text.isEmpty())
        logInformationContainer->create<ui::Label>(logInformation)->setText(text);
    if (message.has(Data))
        AddLogButton(message);
    InsSrollBarLog();
}

void LogAndChat::WhetherToClearTheLog()
{
    if (logInformationContainer->childCount() >= LogTrimThreshold)
        logInformationContainer->destroyFirst(LogTrimThreshold);
}

void LogAndChat::AddLogButton(const ServerMessage &message)
{
    addButtonRow(core::json::array(message.object(), Data));
}

void LogAndChat::AddLogItem(const ServerMessage &message)
{
    addButtonRow(core::json::parseArray(core::json::string(message.object(), Data)));
}

void LogAndChat::addButtonRow(const QJsonArray &entries)
{
    auto *row = logInformationContainer->create<ui::Container>(logItemUI);
    for (const QJsonValue &value : entries) {
        // Read the whole entry first, so a bad one leaves no half-labelled button behind.
        const QJsonObject entry = core::json::asObject(value);
        const QString name = core::json::text(entry, QStringLiteral("name"));
        const QString cmd = core::json::text(entry, QStringLiteral("cmd"));
        auto *info = row->create(logButtonUI)->component<InfoButtonUI>();
        info->cmd = cmd;
        info->nameText->setText(name);
    }
}

void LogAndChat::AddChat(const ServerMessage &message)
{
    if (chatGroup->childCount() >= ChatLimit)
        chatGroup->destroyFirst(1);

    const QJsonObject chat = core::json::parseObject(core::json::string(message.object(), Data));
    const QString id = core::json::text(chat, QStringLiteral("id"));
    const QString channel = core::json::text(chat, QStringLiteral("changleName"));
    const QString text = core::json::text(chat, QStringLiteral("message"));
    const bool system = id == QLatin1String("root");
    const QString nickName =
        system ? QString() : core::json::text(chat, QStringLiteral("nickName"));

    auto *line = chatGroup->create(chatLogItem)->component<ChatLog>();
    line->chat->setText(channel);
    line->lOGText->setText(text);
    if (system) {
        line->userName->sceneParent()->hide();
    } else {
        line->lOGText->setText(QStringLiteral("：") + text);
        line->userName->setText(QLatin1Char(' ') + nickName + QLatin1Char(' '));
        line->cmd = id;
    }

    InsSrollBarChat();

    if (logPanel->shown()) {
        ++number;
        messageInfoNumber->setText(QStringLiteral("未读聊天信息：") + QString::number(number));
        messageInfoNumber->show();
    }
}

void LogAndChat::SendCmd()
{
    const QString text = CmdInputField->text();
    if (text.isEmpty())
        return;
    SendCommand(cmdsStr.isEmpty() ? text : cmdsStr + QLatin1Char(' ') + text);
    remember(text);
    CmdInputField->setText(QString());
}

void LogAndChat::DropDowSelect(int index)
{
    static const QStringList words{QStringLiteral("chat"), QStringLiteral("family"),
                                   QStringLiteral("rumor"), QString()};
    if (index < 0 || index >= words.size())
        return;
    cmdsStr = words.at(index);
}

void LogAndChat::ToggleLogAndChatPanel()
{
    ChatPanel->setShown(!ChatPanel->shown());
    logPanel->setShown(!logPanel->shown());
    if (ChatPanel->shown()) {
        number = 0;
        messageInfoNumber->hide();
    }
}

void LogAndChat::InsSrollBarChat()
{
    QTimer::singleShot(ScrollDelayMs, chatScrollBar, [bar = chatScrollBar] { bar->setValue(0); });
}

void LogAndChat::InsSrollBarLog()
{
    QTimer::singleShot(ScrollDelayMs, logScrollBar, [bar = logScrollBar] { bar->setValue(0); });
}

void LogAndChat::remember(const QString &input)
{
    if (m_history.isEmpty() || m_history.constLast() != input)
        m_history.append(input);
    if (m_history.size() > HistoryLimit)
        m_history.remove(0, m_history.size() - HistoryLimit);
    m_recall = m_history.size();
    m_draft.clear();
}

void LogAndChat::RecallOlder()
{
    if (m_recall <= 0)
        return;
    if (m_recall == m_history.size())
        m_draft = CmdInputField->text();
    --m_recall;
    CmdInputField->setText(m_history.at(m_recall));
}

void LogAndChat::RecallNewer()
{
    if (m_recall >= m_history.size())
        return;
    ++m_recall;
    CmdInputField->setText(m_recall == m_history.size() ? m_draft : m_history.at(m_recall));
}

} // namespace Home
