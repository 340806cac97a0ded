/*
 * Resolves one component per page through a single helper and stores the results, so the lookups
 * run once, in the constructor's initializer list. Two of them, for login and character creation,
 * go into guarded pointers and are handed out through getters, while the rest are plain public
 * members.
 */
#include "app/Screens.h"

#include "account/CreateUI.h"
#include "account/Login.h"
#include "fight/BattleButtonPanel.h"
#include "home/CharacterAttributePanel.h"
#include "home/Ding.h"
#include "home/Home.h"
#include "home/Hp.h"
#include "home/LogAndChat.h"
#include "home/NavUI.h"
#include "panels/AttUI.h"
#include "panels/MartialArtDetailsUi.h"
#include "panels/MartialArtsListUi.h"
#include "panels/ShopUI.h"
#include "panels/SkillUI.h"
#include "panels/TaskUI.h"
#include "world/AlertUI.h"
#include "world/MainPage.h"
#include "world/Map.h"
#include "world/MapData.h"
#include "world/NpcData.h"

namespace {

// A null page yields a null component, so callers can pass a page that was not built without
// checking it first.
template <class T> T *on(const ui::Node *page)
{
    return page ? page->component<T>() : nullptr;
}

} // namespace

// Several members come from different components of the same page: JIANGHU_PAGE alone supplies
// roomStatus, room, occupants, roomDescription and battleButtons. The pages must already carry
// their components here, because one attached later is not picked up.
Screens::Screens(const ui::Node *login, const ui::Node *creation, const Home::Home &home,
                 QObject *parent)
    : QObject(parent)
    , ding(on<Home::Ding>(home.TOP_NAVIGATION_BAR))
    , homeStatus(on<Home::CharacterAttributePanel>(home.HomePage))
    , navigation(on<Home::NavUI>(home.HomePage))
    , roomStatus(on<MainPage::Hp>(home.JIANGHU_PAGE))
    , logAndChat(on<Home::LogAndChat>(home.LogInterface))
    , room(on<MainPage::MapData>(home.JIANGHU_PAGE))
    , occupants(on<MainPage::NpcData>(home.JIANGHU_PAGE))
    , roomDescription(on<MainPage::MainPage>(home.JIANGHU_PAGE))
    , alert(on<MainPage::AlertUI>(home.PopUpInterface))
    , worldMap(on<Map::Map>(home.WORLD_MAP_PAGE))
    , battleButtons(on<Fight::BattleButtonPanel>(home.JIANGHU_PAGE))
    , attributes(on<Att::AttUI>(home.CHARACTER_ATTRIBUTE_PANEL))
    , skills(on<skill::SkillUI>(home.PLAYER_SKILL_PANEL))
    , tasks(on<Task::TaskUI>(home.TASK_PANEL))
    , sects(on<::MartialArtsListUi>(home.FACTION_LIST_PAGE))
    , sectDetails(on<::MartialArtDetailsUi>(home.SECT_DETAILS_PAGE))
    , shop(on<Shop::ShopUI>(home.MALL_PAGE))
    , m_login(on<Scenes::Login>(login))
    , m_creation(on<CreatePlayer::CreateUI>(creation))
{}

Scenes::Login *Screens::login() const
{
    return m_login;
}

CreatePlayer::CreateUI *Screens::creation() const
{
    return m_creation;
}
