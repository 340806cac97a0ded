// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "account/CardScene.h"

#include "account/RealNameCheck.h"
#include "common/PopupPages.h"
#include "core/Seams.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/PopupPage.h"
#include "ui/Template.h"

namespace CardScene {

// Returns a template whose builder makes a closable page, attaches a RealNameCheck to it and
// points that check at the controls it adds, so that the confirm button can run verify() on them.
ui::Template *make(const core::Seams &seams, QObject *owner)
{
    // The seams are captured by value, since the builder may run after the caller's reference is
    // gone.
    return new ui::Template(
        [seams] {
            ui::PopupPage *page =
                PopupPages::closablePage(QStringLiteral("card"), QStringLiteral("实名认证"));
            ui::Node *content = page->content;
            auto *card = new RealNameCheck(page, seams);
            page->component = card;
            card->note = content->addChild(new ui::Label(
                QStringLiteral("进入游戏前请完成实名认证，填写本人的姓名和身份证号码。")));
            // The order of the addChild calls sets the order of the controls in the content.
            card->nameField = content->addChild(new ui::InputField);
            card->idCardField = content->addChild(new ui::InputField);
            card->confirmButton = content->addChild(new ui::Button(QStringLiteral("认证")));
            card->confirmButton->setAction([card] { card->verify(); });
            return page;
        },
        owner);
}

} // namespace CardScene
