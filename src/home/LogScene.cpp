// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/LogScene.h"

#include "common/LogButton.h"
#include "core/Seams.h"
#include "home/ChatEntry.h"
#include "home/Home.h"
#include "home/LogAndChat.h"
#include "panels/CharacterPanel.h"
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

// Builds the node tree of the log, the chat and the command line, and hands its parts to one
// LogAndChat component through that component's public fields. The helpers make single pieces;
// chatLine is not called here but given to a Template as the recipe for a chat line. build creates
// the panels and controls first and calls finishScene last, because that step works on the scroll
// bars and markers made before it.
ui::Node *chatLine()
{
    auto *line = new ui::Node(QStringLiteral("chatLine"));
    auto *log = new home::ChatEntry(line);
    log->channel = line->addChild(new ui::Label);
    // The sender is a control: a tap looks at who spoke.
    auto *sender = line->addChild(new ui::Button);
    // The lambda captures the ChatEntry of this very line, so a tap looks at this line's sender
    // and no other.
    sender->setAction([log] { log->lookAtSender(); });
    // The name is the button's own label, so text written to userName becomes the caption of the
    // control that is tapped.
    log->userName = sender->label();
    log->message = line->addChild(new ui::Label);
    return line;
}

ui::Button *commandButton(const QString &caption, const QString &cmd)
{
    ui::Button *button = common::LogButton::create();
    auto *info = button->component<common::LogButton>();
    info->nameText->setText(caption);
    info->command = cmd;
    return button;
}

ui::Button *newLinesMarker()
{
    return new ui::Button(QStringLiteral("新消息"), ui::Visibility::Hidden);
}

} // namespace

void build(ui::Node *page, const core::Seams &seams)
{
    auto *lac = new home::LogAndChat(page);

    lac->logPanel = page->addChild(new ui::Node(QStringLiteral("logPanel")));
    lac->logLineTemplate = new ui::Template([] { return new ui::Label; }, lac);
    lac->logRowTemplate =
        new ui::Template([] { return new ui::Container(QStringLiteral("logRow")); }, lac);
    lac->logButtonTemplate = new ui::Template([] { return common::LogButton::create(); }, lac);
    lac->logLines = lac->logPanel->addChild(new ui::Container);
    lac->logScrollBar = lac->logPanel->addChild(new ui::ScrollBar);
    lac->logNewLines = lac->logPanel->addChild(newLinesMarker());

    lac->chatPanel =
        page->addChild(new ui::Node(QStringLiteral("chatPanel"), ui::Visibility::Hidden));
    lac->chatLines = lac->chatPanel->addChild(new ui::Container);
    lac->chatScrollBar = lac->chatPanel->addChild(new ui::ScrollBar);
    lac->chatNewLines = lac->chatPanel->addChild(newLinesMarker());
    lac->chatLineTemplate = new ui::Template(chatLine, lac);

    lac->unreadLabel = page->addChild(new ui::Label(QString(), ui::Visibility::Hidden));

    lac->channelDropdown =
        page->addChild(new ui::Dropdown({QStringLiteral("闲聊"), QStringLiteral("门派"),
                                         QStringLiteral("谣言"), QStringLiteral("指令")}));
    // The handler reads the index back from the drop-down, so the order of the entries above is
    // what selectChannel relies on: 0 is 闲聊, 3 is 指令. With lac as the context object the
    // connection ends when lac is destroyed.
    QObject::connect(lac->channelDropdown, &ui::Dropdown::currentIndexChanged, lac,
                     [lac] { lac->selectChannel(lac->channelDropdown->currentIndex()); });
    lac->commandField = page->addChild(new ui::InputField);

    lac->functionButtons =
        page->addChild(new ui::Node(QStringLiteral("functionButtons"), ui::Visibility::Hidden));
    lac->functionButtons->addChild(commandButton(QStringLiteral("观察"), QStringLiteral("look")));
    // The bag is shown on the character panel, which asks the server for it.
    auto *bag = lac->functionButtons->addChild(new ui::Button(QStringLiteral("背包")));
    // Home and its character panel are looked up at the tap, not while building, so this page does
    // not depend on the panel existing yet. If any step of the lookup gives null, the tap does
    // nothing.
    bag->setAction([bag] {
        home::Home *home = home::Home::of(bag);
        ui::Node *panel = home ? home->characterPanel : nullptr;
        if (auto *att = panel ? panel->component<panels::CharacterPanel>() : nullptr)
            att->openBag();
    });

    lac->finishScene(seams.preferences);
}

} // namespace LogScene
