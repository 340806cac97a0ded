// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/ChatEntry.h"

#include "core/SendToServer.h"

namespace home {

ChatEntry::ChatEntry(ui::Node *line)
    : ui::Component(line)
{}

QString ChatEntry::lineText() const
{
    const ui::Node *from = sender();
    // The sender's label carries its own blanks; a system line needs one before its text.
    const QString middle = from && from->shown() ? userName->text() : QStringLiteral(" ");
    return channel->text() + middle + message->text();
}

void ChatEntry::lookAtSender()
{
    sendToServer(node(), QStringLiteral("look ") + senderId);
}

} // namespace home
