/*
 * Builds the home interface's node tree and returns its root. Each page node is created under the
 * interface, stored in the matching Home field and given the components that run it. Those fields
 * are how the rest of the program reaches the pages, through Home::current().
 */
#include "home/HomeScene.h"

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
#include "ui/Label.h"
#include "world/AlertUI.h"
#include "world/MainPage.h"
#include "world/Map.h"
#include "world/MapData.h"
#include "world/NpcData.h"

namespace HomeScene {

namespace {
// Adds a named node under the parent with its starting shown flag and returns it, so the caller
// can store it and attach components. The kind is read as Latin-1.
ui::Node *page(ui::Node *parent, const char *kind, bool shown)
{
    return parent->addChild(new ui::Node(QString::fromLatin1(kind), shown));
}
} // namespace

ui::Node *build()
{
    // The root starts hidden and has no parent here; placing and showing it is left to the caller.
    // Home::current() finds this component only once the root entity's HOME_PAGE_UI points to this
    // node.
    auto *interface = new ui::Node(QStringLiteral("home"), false);
    auto *home = new Home::Home(interface);

    home->TOP_NAVIGATION_BAR = page(interface, "topBar", true);
    auto *ding = new Home::Ding(home->TOP_NAVIGATION_BAR);
    ding->buttonGroup = page(home->TOP_NAVIGATION_BAR, "worldButtons", false);

    home->HomePage = page(interface, "homePage", true);
    new Home::NavUI(home->HomePage);
    new Home::CharacterAttributePanel(home->HomePage);

    // Hidden until Home::EnterTheArena swaps it with the home page, which starts shown.
    home->JIANGHU_PAGE = page(interface, "roomView", false);
    auto *room = new MainPage::MainPage(home->JIANGHU_PAGE);
    room->mapDescription = home->JIANGHU_PAGE->addChild(new ui::Label);
    new MainPage::MapData(home->JIANGHU_PAGE);
    new MainPage::NpcData(home->JIANGHU_PAGE);
    new Fight::BattleButtonPanel(home->JIANGHU_PAGE);
    new MainPage::Hp(home->JIANGHU_PAGE);

    // The panels from here to the shop start hidden and belong to Home::mainPages, so they can
    // become the front page. The world map after them is not in that list.
    home->CHARACTER_ATTRIBUTE_PANEL = page(interface, "attributes", false);
    new Att::AttUI(home->CHARACTER_ATTRIBUTE_PANEL);
    home->PLAYER_SKILL_PANEL = page(interface, "skills", false);
    new skill::SkillUI(home->PLAYER_SKILL_PANEL);
    home->TASK_PANEL = page(interface, "tasks", false);
    new Task::TaskUI(home->TASK_PANEL);
    home->FACTION_LIST_PAGE = page(interface, "sects", false);
    new MartialArtsListUi(home->FACTION_LIST_PAGE);
    home->SECT_DETAILS_PAGE = page(interface, "sectDetails", false);
    new MartialArtDetailsUi(home->SECT_DETAILS_PAGE);
    home->MALL_PAGE = page(interface, "shop", false);
    new Shop::ShopUI(home->MALL_PAGE);
    home->WORLD_MAP_PAGE = page(interface, "worldMap", false);
    new Map::Map(home->WORLD_MAP_PAGE);

    home->LogInterface = page(interface, "log", true);
    new Home::LogAndChat(home->LogInterface);
    home->PopUpInterface = page(interface, "alert", false);
    new MainPage::AlertUI(home->PopUpInterface);
    return interface;
}

} // namespace HomeScene
