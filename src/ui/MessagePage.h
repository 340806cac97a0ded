// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/PopupPage.h"

namespace ui {

class Toggle;

// A popup page whose content is one message label, and on some pages (the start-up page) a
// toggle below it; `hide` is null where the page has none.
class MessagePage : public ui::PopupPage
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneMessagePage)
    QML_UNCREATABLE("Scene nodes are built in C++")
    Q_PROPERTY(ui::Label *message MEMBER message CONSTANT FINAL)
    Q_PROPERTY(ui::Toggle *hide MEMBER hide CONSTANT FINAL)

public:
    MessagePage(const QString &kind, const QString &titleText, const QString &closeCaption);

    // Adds the toggle below the message; call once, while building the page.
    Toggle *addHideToggle(const QString &caption);

    Label *message;
    Toggle *hide = nullptr;
};

} // namespace ui
