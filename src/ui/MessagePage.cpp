// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MessagePage.h"

#include "ui/Label.h"
#include "ui/Toggle.h"

namespace ui {

// Builds a popup page whose content node gets a message label first and, on request, a toggle
// after it. The base constructor must run first, since it creates content.
MessagePage::MessagePage(const QString &kind, const QString &titleText, const QString &closeCaption)
    : PopupPage(kind, titleText, closeCaption)
    , message(content->addChild(new Label))
{}

Toggle *MessagePage::addHideToggle(const QString &caption)
{
    hide = content->addChild(new Toggle(caption));
    return hide;
}

} // namespace ui
