// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PopupPage.h"

#include "ui/Button.h"
#include "ui/Label.h"

namespace ui {

// Builds the skeleton shared by popup pages; members initialise in the order the header declares
// them, which puts the children in the order title, content, close button.
PopupPage::PopupPage(const QString &kind, const QString &titleText, const QString &closeCaption)
    : Node(kind)
    , title(addChild(new Label(titleText)))
    , content(addChild(new Node(QStringLiteral("content"))))
    , closeButton(addChild(new Button(closeCaption)))
{}

} // namespace ui
