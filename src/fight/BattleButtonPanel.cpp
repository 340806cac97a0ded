#include "fight/BattleButtonPanel.h"

#include "common/NavButtonUI.h"
#include "core/JsonRead.h"
#include "ui/Button.h"

namespace Fight {

BattleButtonPanel::BattleButtonPanel(ui::Node *page)
    : ui::Component(page)
{}

void BattleButtonPanel::AddButton(const ServerMessage &message)
{
    buttonGroup->destroyChildren();
    const QJsonArray skills =
        core::json::parseArray(core::json::string(message.object(), QStringLiteral("data")));
    for (const QJsonValue &value : skills) {
        const QJsonObject skill = core::json::asObject(value);
        if (!skill.contains(QLatin1String("name")))
            continue;
        const QString name = core::json::string(skill, QStringLiteral("name"));
        const QString cmd = core::json::string(skill, QStringLiteral("cmd"));
        auto *button = qobject_cast<ui::Button *>(buttonGroup->create(buttonUI));
        auto *nav = button->component<Home::NavButtonUI>();
        nav->text->setText(name);
        nav->setCmd(cmd);
    }
}

void BattleButtonPanel::SwitchToSkillPanel()
{
    buttonPanel->show();
    mobileButtonPanel->hide();
}

void BattleButtonPanel::SwitchToMobilePage()
{
    buttonPanel->hide();
    mobileButtonPanel->show();
}

void BattleButtonPanel::SwitchPanel()
{
    buttonPanel->setShown(!buttonPanel->shown());
    mobileButtonPanel->setShown(!mobileButtonPanel->shown());
}

} // namespace Fight
