/*
 * Builds the log, the chat and the command line under one page and stores their nodes in a
 * LogAndChat component. Templates describe the entries that LogAndChat creates later, as messages
 * arrive. finishScene comes last because it uses the scroll bars, markers and drop-down made
 * before it.
 */
#include "home/LogScene.h"

#include "common/InfoButtonUI.h"
#include "core/Seams.h"
#include "home/ChatLog.h"
#include "home/Home.h"
#include "home/LogAndChat.h"
#include "panels/AttUI.h"
#include "ui/Button.h"
#include "ui/Container.h"
#include "ui/Dropdown.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/Node.h"
#include "ui/ScrollBar.h"
#include "ui/Template.h"

namespace LogScene {

namespace {

ui::Node *chatLine()
{
    auto *line = new ui::Node(QStringLiteral("chatLine"));
    auto *log = new Home::ChatLog(line);
    log->chat = line->addChild(new ui::Label);
    // The sender is a control: a tap looks at who spoke.
    auto *sender = line->addChild(new ui::Button);
    // Runs at tap time, after AddChat has filled in the line's cmd.
    sender->setAction([log] { log->LookUser(); });
    // The name is the button's own label, so AddChat hides the whole button for system lines by
    // hiding the label's parent.
    log->userName = sender->label();
    log->lOGText = line->addChild(new ui::Label);
    return line;
}

ui::Button *commandButton(const QString &caption, const QString &cmd)
{
    ui::Button *button = Home::InfoButtonUI::create();
    auto *info = button->component<Home::InfoButtonUI>();
    info->nameText->setText(caption);
    info->cmd = cmd;
    return button;
}

// Hidden at first; LogAndChat shows it when lines arrive while the bar is away from the newest
// end.
ui::Button *newLinesMarker()
{
    return new ui::Button(QStringLiteral("新消息"), ui::Visibility::Hidden);
}

} // namespace

void build(ui::Node *page, const core::Seams &seams)
{
    auto *lac = new Home::LogAndChat(page);

    lac->logPanel = page->addChild(new ui::Node(QStringLiteral("logPanel")));
    // Plain labels, which LogAndChat::lineText relies on to read a log line's text for copying.
    lac->logInformation = new ui::Template([] { return new ui::Label; }, lac);
    lac->logItemUI =
        new ui::Template([] { return new ui::Container(QStringLiteral("logRow")); }, lac);
    lac->logButtonUI = new ui::Template([] { return Home::InfoButtonUI::create(); }, lac);
    lac->logInformationContainer = lac->logPanel->addChild(new ui::Container);
    lac->logScrollBar = lac->logPanel->addChild(new ui::ScrollBar);
    lac->logNewLines = lac->logPanel->addChild(newLinesMarker());

    // ToggleLogAndChatPanel flips each panel's flag separately, so the two must start opposite for
    // one to show at a time.
    lac->ChatPanel =
        page->addChild(new ui::Node(QStringLiteral("chatPanel"), ui::Visibility::Hidden));
    lac->chatGroup = lac->ChatPanel->addChild(new ui::Container);
    lac->chatScrollBar = lac->ChatPanel->addChild(new ui::ScrollBar);
    lac->chatNewLines = lac->ChatPanel->addChild(newLinesMarker());
    lac->chatLogItem = new ui::Template(chatLine, lac);

    lac->messageInfoNumber = page->addChild(new ui::Label(QString(), ui::Visibility::Hidden));

    // The order must match Channels in LogAndChat.cpp, which is looked up by index: entry 3 has an
    // empty command word, so its text is sent as typed.
    lac->ChDropdown =
        page->addChild(new ui::Dropdown({QStringLiteral("闲聊"), QStringLiteral("门派"),
                                         QStringLiteral("谣言"), QStringLiteral("指令")}));
    // Connected before finishScene, so a restored choice takes effect: a saved 2 changes the
    // index, and DropDowSelect(2) sets cmdsStr to "rumor".
    QObject::connect(lac->ChDropdown, &ui::Dropdown::currentIndexChanged, lac,
                     [lac] { lac->DropDowSelect(lac->ChDropdown->currentIndex()); });
    lac->CmdInputField = page->addChild(new ui::InputField);

    // LogAndChat::followRoomView shows these buttons together with the room view.
    lac->functionButtons =
        page->addChild(new ui::Node(QStringLiteral("functionButtons"), ui::Visibility::Hidden));
    lac->functionButtons->addChild(commandButton(QStringLiteral("观察"), QStringLiteral("look")));
    // The bag is shown on the character panel, which asks the server for it.
    auto *bag = lac->functionButtons->addChild(new ui::Button(QStringLiteral("背包")));
    // Home is looked up at each tap, not captured while the scene is being built. If the
    // interface, panel or component is absent, the tap does nothing.
    bag->setAction([] {
        Home::Home *home = Home::Home::current();
        ui::Node *panel = home ? home->CHARACTER_ATTRIBUTE_PANEL : nullptr;
        if (auto *att = panel ? panel->component<Att::AttUI>() : nullptr)
            att->OpenTheBag();
    });

    lac->finishScene(seams.preferences);
}

} // namespace LogScene
