// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Component.h"
#include "ui/Label.h"
#include "ui/Node.h"

#include <QtQml/qqmlregistration.h>

namespace home {

// One line of the chat: channel, sender and text; the sender's id answers a tap on the sender.
class ChatEntry : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Label *channel MEMBER channel CONSTANT FINAL)
    Q_PROPERTY(ui::Label *userName MEMBER userName CONSTANT FINAL)
    Q_PROPERTY(ui::Label *message MEMBER message CONSTANT FINAL)
    // The control that holds the sender's name; hidden on system lines.
    Q_PROPERTY(ui::Node *sender READ sender CONSTANT FINAL)

public:
    explicit ChatEntry(ui::Node *line);

    ui::Label *channel = nullptr;
    ui::Label *userName = nullptr;
    ui::Label *message = nullptr;
    QString senderId;

    Q_INVOKABLE void lookAtSender();

    // The line as the player reads it: channel, sender (on a player's line) and text.
    QString lineText() const;

    ui::Node *sender() const { return userName ? userName->sceneParent() : nullptr; }
};

} // namespace home
