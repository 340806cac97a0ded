// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/InfoMessage.h"

#include "core/ClientRoot.h"
#include "ui/Label.h"
#include "ui/MessagePage.h"
#include "ui/Notifier.h"
#include "ui/PopupLayer.h"
#include "ui/Template.h"

InfoMessage::InfoMessage(ui::Node *root)
    : ui::Component(root)
{}

void InfoMessage::showNotification(const QString &t, const QString &s)
{
    ClientRoot::of(node())->notificationLauncher()->launch(t, s);
}

void InfoMessage::openSystemDetails(const QString &message)
{
    openWithMessage(systemDetails, message);
}

void InfoMessage::openStartupPage(const QString &message)
{
    openWithMessage(startup, message);
}

void InfoMessage::openWithMessage(ui::Template *pageTemplate, const QString &message)
{
    // The text is written to the prototype before the page opens. A template whose prototype is
    // not a MessagePage still opens, without the message.
    if (auto *page = qobject_cast<ui::MessagePage *>(pageTemplate->prototype()))
        page->message->setText(message);
    open(pageTemplate);
}

void InfoMessage::openCard()
{
    open(card);
}

void InfoMessage::openScriptStore()
{
    open(ScriptStorePage);
}

void InfoMessage::openSettings()
{
    open(SettingsPanel);
}

void InfoMessage::openBattlePage()
{
    // An earlier battle page is not closed; the reference simply moves on. A server that starts
    // fight after fight cannot pile up pages, though: beyond a few the oldest ones close.
    m_battlePages.removeAll(nullptr);
    while (m_battlePages.size() >= MaxBattlePages)
        ClientRoot::of(node())->popupOpener()->close(m_battlePages.takeFirst());
    ui::Node *page = open(battle);
    m_battlePages.append(page);
    emit battlePageOpened(page);
}

void InfoMessage::openForum()
{
    open(forum);
}

ui::Node *InfoMessage::open(ui::Template *pageTemplate)
{
    return ClientRoot::of(node())->popupOpener()->open(pageTemplate);
}
