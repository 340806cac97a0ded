// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/NavigationBar.h"

#include "common/NavButton.h"
#include "core/JsonRead.h"
#include "core/SendToServer.h"
#include "ui/Button.h"

namespace home {

NavigationBar::NavigationBar(ui::Node *page, ui::Container *container, ui::Template *buttonTemplate)
    : ui::Component(page)
    , container(container)
    , buttonTemplate(buttonTemplate)
{
    if (page->hasStarted())
        start();
    else
        connect(page, &ui::Node::started, this, &NavigationBar::start);
}

void NavigationBar::start()
{
    sendToServer(node(), QStringLiteral("mycmds"));
}

void NavigationBar::addButtons(const ServerMessage &message)
{
    // Built once, never replaced.
    if (container->childCount() > 0)
        return;
    // "data" must be a string of JSON text, as for every other code that carries one.
    const QJsonArray entries = message.dataArray();
    for (const QJsonValue &value : entries) {
        // Read the whole entry first, so a bad one leaves no half-filled button behind.
        const QJsonObject entry = core::json::asObject(value);
        const QString cmd = core::json::string(entry, QStringLiteral("cmds"));
        const QString text = core::json::string(entry, QStringLiteral("text"));
        auto *button = container->create<ui::Button>(buttonTemplate);
        button->component<common::NavButton>()->setCommand(cmd);
        button->label()->setText(text);
    }
}

} // namespace home
