#include "app/HomeScene.h"

#include "fight/BattleButtonScene.h"
#include "home/Home.h"
#include "home/HomePageScene.h"
#include "home/LogScene.h"
#include "home/RoomStatusScene.h"
#include "home/TopBarScene.h"
#include "panels/AttScene.h"
#include "panels/SectDetailsScene.h"
#include "panels/SectListScene.h"
#include "panels/ShopScene.h"
#include "panels/SkillScene.h"
#include "panels/TaskScene.h"
#include "world/AlertScene.h"
#include "world/RoomScene.h"
#include "world/WorldMapScene.h"

namespace HomeScene {

namespace {
ui::Node *page(ui::Node *parent, const char *kind, bool shown)
{
    return parent->addChild(new ui::Node(QString::fromLatin1(kind), shown));
}
} // namespace

ui::Node *build(const core::Seams &seams)
{
    auto *interface = new ui::Node(QStringLiteral("home"), false);
    auto *home = new Home::Home(interface);

    home->TOP_NAVIGATION_BAR = page(interface, "topBar", true);
    TopBarScene::build(home->TOP_NAVIGATION_BAR);
    home->HomePage = page(interface, "homePage", true);
    HomePageScene::build(home->HomePage);
    home->JIANGHU_PAGE = page(interface, "roomView", false);
    RoomScene::build(home->JIANGHU_PAGE);
    BattleButtonScene::build(home->JIANGHU_PAGE);
    RoomStatusScene::build(home->JIANGHU_PAGE);

    home->CHARACTER_ATTRIBUTE_PANEL = page(interface, "attributes", false);
    AttScene::build(home->CHARACTER_ATTRIBUTE_PANEL);
    home->PLAYER_SKILL_PANEL = page(interface, "skills", false);
    SkillScene::build(home->PLAYER_SKILL_PANEL);
    home->TASK_PANEL = page(interface, "tasks", false);
    TaskScene::build(home->TASK_PANEL);
    home->FACTION_LIST_PAGE = page(interface, "sects", false);
    SectListScene::build(home->FACTION_LIST_PAGE);
    home->SECT_DETAILS_PAGE = page(interface, "sectDetails", false);
    SectDetailsScene::build(home->SECT_DETAILS_PAGE);
    home->MALL_PAGE = page(interface, "shop", false);
    ShopScene::build(home->MALL_PAGE);
    home->WORLD_MAP_PAGE = page(interface, "worldMap", false);
    WorldMapScene::build(home->WORLD_MAP_PAGE);

    home->LogInterface = page(interface, "log", true);
    LogScene::build(home->LogInterface, seams);
    home->PopUpInterface = page(interface, "alert", false);
    AlertScene::build(home->PopUpInterface);
    home->trackPages();
    return interface;
}

} // namespace HomeScene
