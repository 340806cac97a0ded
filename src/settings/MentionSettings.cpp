// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/MentionSettings.h"

#include "home/Mentions.h"

namespace settings {

// Connects the settings page's word field and notification button to the client's Mentions object,
// which holds the actual state. The controls are filled when the page starts, and each change is
// written to Mentions and then read back for display. Without a Mentions object nothing happens.
MentionSettings::MentionSettings(ui::Node *page)
    : ui::Component(page)
{
    connect(page, &ui::Node::started, this, &MentionSettings::start);
}

void MentionSettings::start()
{
    const home::Mentions *mentions = home::Mentions::of(node());
    if (!mentions)
        return;
    wordsField->setText(mentions->words().join(QLatin1Char(' ')));
    showNotificationsState(mentions->notificationsOn());
}

void MentionSettings::applyWords()
{
    home::Mentions *mentions = home::Mentions::of(node());
    if (!mentions)
        return;
    mentions->setWords(home::Mentions::splitWords(wordsField->text()));
    // Shows the words as Mentions now holds them, joined by single spaces, rather than as typed.
    wordsField->setText(mentions->words().join(QLatin1Char(' ')));
}

void MentionSettings::toggleNotifications()
{
    home::Mentions *mentions = home::Mentions::of(node());
    if (!mentions)
        return;
    mentions->setNotificationsOn(!mentions->notificationsOn());
    showNotificationsState(mentions->notificationsOn());
}

void MentionSettings::showNotificationsState(bool on)
{
    // The caption names what the next click does, not the current state: while notifications are
    // on it reads 关闭系统通知.
    notificationsButton->label()->setText(on ? QStringLiteral("关闭系统通知")
                                             : QStringLiteral("打开系统通知"));
}

} // namespace settings
