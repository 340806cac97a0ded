#include "home/Ding.h"

#include "core/Config.h"
#include "core/Entiy.h"
#include "core/InfoMessage.h"
#include "core/SendCommand.h"
#include "fight/BattleButtonPanel.h"
#include "home/Home.h"
#include "panels/AttUI.h"
#include "panels/MartialArtDetailsUi.h"
#include "panels/MartialArtsListUi.h"
#include "panels/ShopUI.h"
#include "panels/SkillUI.h"
#include "panels/TaskUI.h"

namespace Home {

namespace {

Home *homeComponent()
{
    return Home::current();
}

bool isShown(const QPointer<ui::Node> &page)
{
    return page && page->shown();
}

// Closes the panel through its own component, which knows the page it returns to.
template <class T> void closeWith(const QPointer<ui::Node> &page)
{
    if (T *panel = page->component<T>())
        panel->Close();
}

} // namespace

Ding::Ding(ui::Node *topBar)
    : ui::Component(topBar)
{}

void Ding::Backtrack()
{
    Home *home = homeComponent();
    if (!home)
        return;
    // The back action never leaves the home page.
    if (isShown(home->HomePage))
        return;
    // The server switches pages when it answers with its own "returnHome".
    if (isShown(home->JIANGHU_PAGE))
        SendCommand(QStringLiteral("returnHome"));
    else if (isShown(home->CHARACTER_ATTRIBUTE_PANEL))
        closeWith<Att::AttUI>(home->CHARACTER_ATTRIBUTE_PANEL);
    else if (isShown(home->PLAYER_SKILL_PANEL))
        closeWith<skill::SkillUI>(home->PLAYER_SKILL_PANEL);
    else if (isShown(home->TASK_PANEL))
        closeWith<Task::TaskUI>(home->TASK_PANEL);
    else if (isShown(home->FACTION_LIST_PAGE))
        closeWith<::MartialArtsListUi>(home->FACTION_LIST_PAGE);
    else if (isShown(home->SECT_DETAILS_PAGE))
        closeWith<::MartialArtDetailsUi>(home->SECT_DETAILS_PAGE);
    else if (isShown(home->MALL_PAGE))
        closeWith<Shop::ShopUI>(home->MALL_PAGE);
}

void Ding::SwitchPanel()
{
    Home *home = homeComponent();
    if (!home || !home->JIANGHU_PAGE)
        return;
    if (auto *panel = home->JIANGHU_PAGE->component<Fight::BattleButtonPanel>())
        panel->SwitchPanel();
}

void Ding::OpenTheSettingsPage()
{
    Config::Entiy->InfoMessage->OpenTheSettingsPage();
}

} // namespace Home
