// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ClientRoot.h"

#include "core/DeviceState.h"
#include "core/GameConnection.h"
#include "core/InfoMessage.h"
#include "core/MessageDispatcher.h"
#include "core/Preferences.h"
#include "core/ServerList.h"
#include "ui/Notifier.h"
#include "ui/PopupLayer.h"

ClientRoot::ClientRoot(ui::Node *root, const core::Seams &seams)
    : ui::Component(root)
    , m_seams(seams)
    , m_servers(new core::ServerList(seams, this))
    , m_device(new core::DeviceState(this))
{
    // The companion pointers stay null until the root emits started, so code that runs before then
    // must not use them.
    connect(root, &ui::Node::started, this, &ClientRoot::start);
}

ClientRoot *ClientRoot::of(const ui::Node *node)
{
    if (!node)
        return nullptr;
    // Climbs to the topmost ancestor of whichever tree the node is in and looks for the component
    // only there.
    while (node->sceneParent())
        node = node->sceneParent();
    return node->component<ClientRoot>();
}

void ClientRoot::setInterfaces(ui::Node *login, ui::Node *createCharacter, ui::Node *home)
{
    m_loginInterface = login;
    m_creationInterface = createCharacter;
    m_homeInterface = home;
    // QObject clears its QPointers before it emits destroyed, so a binding that reads again on
    // interfacesChanged already sees null for the interface that went.
    for (ui::Node *node : {login, createCharacter, home}) {
        if (node)
            connect(node, &QObject::destroyed, this, &ClientRoot::interfacesChanged);
    }
    emit interfacesChanged();
}

void ClientRoot::start()
{
    ui::Node *root = node();
    // The lookups come before companionsChanged so that listeners read the final pointers.
    // openFirstPages() uses m_infoMessage without a null check, so an InfoMessage must be on the
    // root by the time it starts.
    m_connection = root->component<::GameConnection>();
    m_dispatcher = root->component<::MessageDispatcher>();
    m_popupOpener = root->findChild<ui::PopupLayer *>(QString(), Qt::FindDirectChildrenOnly);
    m_notificationLauncher = root->findChild<ui::Notifier *>(QString(), Qt::FindDirectChildrenOnly);
    m_infoMessage = root->component<::InfoMessage>();
    emit companionsChanged();
    openFirstPages();
}

void ClientRoot::openFirstPages()
{
    // The start-up text is about the login, so it waits under the real-name page, which comes
    // first; once the player asked not to see it again it stays away.
    if (m_seams.preferences->getInt(HideStartupPageKey, 0) != 1)
        m_infoMessage->openStartupPage(QStringLiteral(
            "首次进入游戏，直接在输入框输入自己的账号密码，如果未注册游戏将会自动创建新用户。\n"
            "点击关闭该页面。"));
    // A missing key reads as 0, so a new player gets both pages; only the exact value 1 keeps one
    // closed.
    if (m_seams.preferences->getInt(QStringLiteral("cardliness"), 0) != 1)
        m_infoMessage->openCard();
}
