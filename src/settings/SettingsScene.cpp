// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsScene.h"

#include "common/PopupPages.h"
#include "core/Seams.h"
#include "settings/AliasSettings.h"
#include "settings/MentionSettings.h"
#include "settings/SettingsPanel.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/PopupPage.h"
#include "ui/Template.h"

namespace SettingsScene {

// Makes the template whose builder lambda puts together one settings page: a SettingsPanel, an
// AliasSettings and a MentionSettings on the page node, with their controls in its content node.
// Each component is created first and then handed pointers to its controls, whose actions call
// back into it. The order of the addChild() calls fixes the controls' positions in the content.
ui::Template *make(const core::Seams &seams, QObject *owner)
{
    // Captures seams by value, because the builder can run after make() has returned and the
    // caller's reference is gone.
    return new ui::Template(
        [seams] {
            ui::PopupPage *page =
                PopupPages::closablePage(QStringLiteral("settings"), QStringLiteral("设置"));
            ui::Node *content = page->content;
            // A QObject child of the page, so it is deleted with it. SettingsPanel::start() uses
            // forumButton and cardStatus without a null check, so both must be set before the page
            // emits started.
            auto *settings = new settings::SettingsPanel(page, seams);
            page->component = settings;
            // The layout button's text until the page knows the stored layout.
            settings->battlePagesButton =
                content->addChild(new ui::Button(QStringLiteral("多页面战斗")));
            settings->battlePagesButton->setAction([settings] { settings->toggleBattlePages(); });
            settings->scriptsButton = content->addChild(new ui::Button(QStringLiteral("自动脚本")));
            // This action closes the page and so destroys the button being tapped; Button::tap()
            // works on copies of its actions and checks that it still exists before going on.
            settings->scriptsButton->setAction([settings] { settings->openScriptStore(); });
            settings->forumButton = content->addChild(new ui::Button(QStringLiteral("论坛")));
            settings->forumButton->setAction([settings] { settings->openForum(); });
            settings->cardButton = content->addChild(new ui::Button(QStringLiteral("实名认证")));
            settings->cardButton->setAction([settings] { settings->openCard(); });

            auto *aliases = new settings::AliasSettings(page);
            // The page's component is the panel, so QML reaches the alias and mention parts
            // through the panel's properties.
            settings->aliasSettings = aliases;
            aliases->wordField = content->addChild(new ui::InputField);
            aliases->commandsField = content->addChild(new ui::InputField);
            aliases->error = content->addChild(new ui::Label(QString(), ui::Visibility::Hidden));
            aliases->addButton = content->addChild(new ui::Button(QStringLiteral("添加别名")));
            aliases->addButton->setAction([aliases] { aliases->add(); });

            auto *mentions = new settings::MentionSettings(page);
            settings->mentionSettings = mentions;
            mentions->wordsField = content->addChild(new ui::InputField);
            // The caption for notifications being on, as a press would then turn them off.
            mentions->notificationsButton =
                content->addChild(new ui::Button(QStringLiteral("关闭系统通知")));
            mentions->notificationsButton->setAction(
                [mentions] { mentions->toggleNotifications(); });
            // Stays hidden unless SettingsPanel::start() reads a stored flag of exactly 1.
            settings->cardStatus = content->addChild(
                new ui::Label(QStringLiteral("已通过实名认证"), ui::Visibility::Hidden));
            return page;
        },
        owner);
}

} // namespace SettingsScene
