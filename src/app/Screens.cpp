// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Screens.h"

#include "account/CharacterCreation.h"
#include "account/Login.h"
#include "fight/BattleButtonPanel.h"
#include "home/BackAction.h"
#include "home/Home.h"
#include "home/HomeStatusPanel.h"
#include "home/LogAndChat.h"
#include "home/NavigationBar.h"
#include "home/QuickBar.h"
#include "home/RoomStatusPanel.h"
#include "panels/CharacterPanel.h"
#include "panels/SectDetailsPage.h"
#include "panels/SectListPage.h"
#include "panels/ShopPanel.h"
#include "panels/SkillPanel.h"
#include "panels/TaskPanel.h"
#include "world/AlertDialog.h"
#include "world/Compass.h"
#include "world/OccupantList.h"
#include "world/RoomDescription.h"
#include "world/WorldMapPage.h"

namespace {

// Finds one component on a page. A null page gives null instead of a crash, so a page that was
// never built leaves just its own members null. T appears only in the return type, so a caller has
// to name it.
template <class T> T *on(const ui::Node *page)
{
    return page ? page->component<T>() : nullptr;
}

} // namespace

// Runs each lookup once, here, so the components must already sit on their pages; one attached
// later is not picked up. Several members come from one node: home.roomView supplies roomStatus,
// room, occupants, roomDescription and battleButtons, while home.logPage supplies logAndChat and
// quickBar.
Screens::Screens(const ui::Node *login, const ui::Node *creation, const home::Home &home,
                 QObject *parent)
    : QObject(parent)
    , backAction(on<home::BackAction>(home.topBar))
    , homeStatus(on<home::HomeStatusPanel>(home.homePage))
    , navigation(on<home::NavigationBar>(home.homePage))
    , roomStatus(on<home::RoomStatusPanel>(home.roomView))
    , logAndChat(on<home::LogAndChat>(home.logPage))
    , quickBar(on<home::QuickBar>(home.logPage))
    , room(on<world::Compass>(home.roomView))
    , occupants(on<world::OccupantList>(home.roomView))
    , roomDescription(on<world::RoomDescription>(home.roomView))
    , alert(on<world::AlertDialog>(home.alertPage))
    , worldMap(on<world::WorldMapPage>(home.worldMapPage))
    , battleButtons(on<fight::BattleButtonPanel>(home.roomView))
    , attributes(on<panels::CharacterPanel>(home.characterPanel))
    , skills(on<panels::SkillPanel>(home.skillPanel))
    , tasks(on<panels::TaskPanel>(home.taskPanel))
    , sects(on<::SectListPage>(home.sectListPanel))
    , sectDetails(on<::SectDetailsPage>(home.sectDetailsPanel))
    , shop(on<panels::ShopPanel>(home.shopPanel))
    , m_login(on<account::Login>(login))
    , m_creation(on<account::CharacterCreation>(creation))
{}

// Converts the QPointer to a plain pointer at the time of the call. Read it again when needed
// instead of storing the result, which would dangle once the login interface is destroyed.
account::Login *Screens::login() const
{
    return m_login;
}

// Follows the same rule as login(): null after destruction, so test the result.
account::CharacterCreation *Screens::creation() const
{
    return m_creation;
}
