/*
 * Assembles the home interface as a tree of nodes under one hidden root and wires its back
 * actions. build() creates each page, stores it in Home and lets the matching scene builder fill
 * it; only then does registerBack() hand Home a close callback for the overlays and pages that can
 * be left. Those callbacks find their component when they run, through guarded pointers, so they
 * do nothing or fall back once a page is gone.
 */
#include "app/HomeScene.h"

#include "core/SendCommand.h"
#include "fight/BattleButtonPanel.h"
#include "fight/BattleButtonScene.h"
#include "home/Ding.h"
#include "home/Home.h"
#include "home/HomePageScene.h"
#include "home/LogScene.h"
#include "home/RoomStatusScene.h"
#include "home/TopBarScene.h"
#include "panels/AttScene.h"
#include "panels/AttUI.h"
#include "panels/MartialArtDetailsUi.h"
#include "panels/MartialArtsListUi.h"
#include "panels/SectDetailsScene.h"
#include "panels/SectListScene.h"
#include "panels/ShopScene.h"
#include "panels/ShopUI.h"
#include "panels/SkillScene.h"
#include "panels/SkillUI.h"
#include "panels/TaskScene.h"
#include "panels/TaskUI.h"
#include "world/AlertScene.h"
#include "world/AlertUI.h"
#include "world/Map.h"
#include "world/MapData.h"
#include "world/RoomScene.h"
#include "world/WorldMapScene.h"

namespace HomeScene {

namespace {
ui::Node *page(ui::Node *parent, const char *kind,
               ui::Visibility visibility = ui::Visibility::Shown)
{
    // Returns the new node so that the caller can store it in Home and fill it. Pages start shown
    // unless told otherwise.
    return parent->addChild(new ui::Node(QString::fromLatin1(kind), visibility));
}

// The back action closes a panel through its own component, which knows the page it returns to.
template <class T> Home::Home::Close closeWith(ui::Node *page)
{
    // The guarded pointer turns null when the page is destroyed, so a callback that Home still
    // holds becomes a no-op.
    return [page = QPointer<ui::Node>(page)] {
        if (T *panel = page ? page->component<T>() : nullptr)
            panel->Close();
    };
}

// The room view first closes its other exits; else the server switches pages when it answers
// with its own "returnHome".
Home::Home::Close leaveRoom(ui::Node *roomView)
{
    return [roomView = QPointer<ui::Node>(roomView)] {
        auto *room = roomView ? roomView->component<MainPage::MapData>() : nullptr;
        // One back action does one step: with the exits popup shown it only closes that, and the
        // next one asks to leave. If the room view or its MapData is missing, the command is sent
        // straight away.
        if (room && room->otherEventPopupPages && room->otherEventPopupPages->shown()) {
            room->OutClose();
            return;
        }
        SendCommand(QStringLiteral("returnHome"));
    };
}

// Must run after all pages are assigned: the callbacks copy the page pointers as they are now, so
// one set later would stay null in them.
void registerBack(Home::Home *home)
{
    home->registerOverlay(home->PopUpInterface, closeWith<MainPage::AlertUI>(home->PopUpInterface));
    home->registerOverlay(home->WORLD_MAP_PAGE, closeWith<Map::Map>(home->WORLD_MAP_PAGE));
    home->registerPage(home->JIANGHU_PAGE, leaveRoom(home->JIANGHU_PAGE));
    home->registerPage(home->CHARACTER_ATTRIBUTE_PANEL,
                       closeWith<Att::AttUI>(home->CHARACTER_ATTRIBUTE_PANEL));
    home->registerPage(home->PLAYER_SKILL_PANEL,
                       closeWith<skill::SkillUI>(home->PLAYER_SKILL_PANEL));
    home->registerPage(home->TASK_PANEL, closeWith<Task::TaskUI>(home->TASK_PANEL));
    home->registerPage(home->FACTION_LIST_PAGE,
                       closeWith<::MartialArtsListUi>(home->FACTION_LIST_PAGE));
    home->registerPage(home->SECT_DETAILS_PAGE,
                       closeWith<::MartialArtDetailsUi>(home->SECT_DETAILS_PAGE));
    home->registerPage(home->MALL_PAGE, closeWith<Shop::ShopUI>(home->MALL_PAGE));

    // Ding must already be on the top bar here. The top bar and the battle buttons live on
    // different pages, so this callback is what links them.
    home->TOP_NAVIGATION_BAR->component<Home::Ding>()->setSwitchPanel(
        [roomView = QPointer<ui::Node>(home->JIANGHU_PAGE)] {
            if (auto *panel = roomView ? roomView->component<Fight::BattleButtonPanel>() : nullptr)
                panel->SwitchPanel();
        });
}

} // namespace

ui::Node *build(const core::Seams &seams)
{
    // The root starts hidden, so the pages marked as shown, the top bar, home page and log, do not
    // appear until the caller shows it.
    auto *interface = new ui::Node(QStringLiteral("home"), ui::Visibility::Hidden);
    auto *home = new Home::Home(interface);

    home->TOP_NAVIGATION_BAR = page(interface, "topBar");
    TopBarScene::build(home->TOP_NAVIGATION_BAR);
    home->HomePage = page(interface, "homePage");
    HomePageScene::build(home->HomePage);
    // Three builders fill this one node, which is why the map, status and battle components can
    // all be looked up on the same page.
    home->JIANGHU_PAGE = page(interface, "roomView", ui::Visibility::Hidden);
    RoomScene::build(home->JIANGHU_PAGE);
    BattleButtonScene::build(home->JIANGHU_PAGE);
    RoomStatusScene::build(home->JIANGHU_PAGE);

    home->CHARACTER_ATTRIBUTE_PANEL = page(interface, "attributes", ui::Visibility::Hidden);
    AttScene::build(home->CHARACTER_ATTRIBUTE_PANEL);
    home->PLAYER_SKILL_PANEL = page(interface, "skills", ui::Visibility::Hidden);
    SkillScene::build(home->PLAYER_SKILL_PANEL);
    home->TASK_PANEL = page(interface, "tasks", ui::Visibility::Hidden);
    TaskScene::build(home->TASK_PANEL);
    home->FACTION_LIST_PAGE = page(interface, "sects", ui::Visibility::Hidden);
    SectListScene::build(home->FACTION_LIST_PAGE);
    home->SECT_DETAILS_PAGE = page(interface, "sectDetails", ui::Visibility::Hidden);
    SectDetailsScene::build(home->SECT_DETAILS_PAGE);
    home->MALL_PAGE = page(interface, "shop", ui::Visibility::Hidden);
    ShopScene::build(home->MALL_PAGE);
    home->WORLD_MAP_PAGE = page(interface, "worldMap", ui::Visibility::Hidden);
    WorldMapScene::build(home->WORLD_MAP_PAGE);

    home->LogInterface = page(interface, "log");
    LogScene::build(home->LogInterface, seams);
    home->PopUpInterface = page(interface, "alert", ui::Visibility::Hidden);
    AlertScene::build(home->PopUpInterface);
    // Comes last, together with the back actions, because both need the finished set of pages.
    home->trackPages();
    registerBack(home);
    return interface;
}

} // namespace HomeScene
