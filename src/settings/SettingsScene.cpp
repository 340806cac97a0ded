#include "settings/SettingsScene.h"

#include "common/PopupPages.h"
#include "core/Seams.h"
#include "settings/SettingUI.h"
#include "ui/Button.h"
#include "ui/Template.h"

namespace SettingsScene {

ui::Template *make(const core::Seams &seams, QObject *owner)
{
    return new ui::Template(
        [seams] {
            ui::Node *page =
                PopupPages::closablePage(QStringLiteral("settings"), QStringLiteral("设置"));
            ui::Node *content = page->child(1);
            auto *settings = new Setting::SettingUI(page, seams);
            // The layout button's text until the page knows the stored layout.
            settings->battlePageSettingsButton =
                content->addChild(new ui::Button(QStringLiteral("多页面战斗")));
            settings->battlePageSettingsButton->setAction(
                [settings] { settings->SetUpBattlePage(); });
            auto *scripts = content->addChild(new ui::Button(QStringLiteral("自动脚本")));
            scripts->setAction([settings] { settings->OpenTheRobotPage(); });
            auto *forum = content->addChild(new ui::Button(QStringLiteral("论坛")));
            forum->setAction([settings] { settings->OpenForum(); });
            auto *card = content->addChild(new ui::Button(QStringLiteral("实名认证")));
            card->setAction([settings] { settings->OpenCard(); });
            return page;
        },
        owner);
}

} // namespace SettingsScene
