// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HomeScene.h"

#include "core/Seams.h"
#include "core/SendToServer.h"
#include "fight/BattleButtonPanel.h"
#include "fight/BattleButtonScene.h"
#include "home/BackAction.h"
#include "home/Home.h"
#include "home/HomePageScene.h"
#include "home/LogScene.h"
#include "home/Mentions.h"
#include "home/QuickBarScene.h"
#include "home/RoomStatusScene.h"
#include "home/TopBarScene.h"
#include "panels/AttScene.h"
#include "panels/CharacterPanel.h"
#include "panels/SectDetailsPage.h"
#include "panels/SectDetailsScene.h"
#include "panels/SectListPage.h"
#include "panels/SectListScene.h"
#include "panels/ShopPanel.h"
#include "panels/ShopScene.h"
#include "panels/SkillPanel.h"
#include "panels/SkillScene.h"
#include "panels/TaskPanel.h"
#include "panels/TaskScene.h"
#include "world/AlertDialog.h"
#include "world/AlertScene.h"
#include "world/Compass.h"
#include "world/RoomScene.h"
#include "world/WorldMapPage.h"
#include "world/WorldMapScene.h"

namespace HomeScene {

namespace {
ui::Node *page(ui::Node *parent, const char *kind,
               ui::Visibility visibility = ui::Visibility::Shown)
{
    return parent->addChild(new ui::Node(QString::fromLatin1(kind), visibility));
}

// The back action closes a panel through its own component, which knows the page it returns to.
template <class T> home::Home::CloseAction closeWith(ui::Node *page)
{
    // The QPointer turns null when the node is destroyed, and the action then does nothing. The
    // component is looked up on each call, so the action may be created before the panel has its
    // component.
    return [page = QPointer<ui::Node>(page)] {
        if (T *panel = page ? page->component<T>() : nullptr)
            panel->close();
    };
}

// The room view first closes its other exits; else the server switches pages when it answers
// with its own "returnHome".
home::Home::CloseAction leaveRoom(ui::Node *roomView)
{
    return [roomView = QPointer<ui::Node>(roomView)] {
        auto *room = roomView ? roomView->component<world::Compass>() : nullptr;
        // One back press undoes one step: with the other exits open, the first press closes them
        // and only the second asks the server to leave.
        if (room && room->otherExitsPanel && room->otherExitsPanel->shown()) {
            room->closeOtherExits();
            return;
        }
        // No page is switched here. The room view stays until the server's answer reaches
        // returnHome in GameRoutes.cpp.
        sendToServer(roomView, QStringLiteral("returnHome"));
    };
}

// Reads the page fields at once and binds their current values into the actions, so build must
// have set them all before this call.
void registerBack(home::Home *home)
{
    home->registerOverlay(home->alertPage, closeWith<world::AlertDialog>(home->alertPage));
    home->registerOverlay(home->worldMapPage, closeWith<world::WorldMapPage>(home->worldMapPage));
    home->registerPage(home->roomView, leaveRoom(home->roomView));
    home->registerPage(home->characterPanel,
                       closeWith<panels::CharacterPanel>(home->characterPanel));
    home->registerPage(home->skillPanel, closeWith<panels::SkillPanel>(home->skillPanel));
    home->registerPage(home->taskPanel, closeWith<panels::TaskPanel>(home->taskPanel));
    home->registerPage(home->sectListPanel, closeWith<::SectListPage>(home->sectListPanel));
    home->registerPage(home->sectDetailsPanel,
                       closeWith<::SectDetailsPage>(home->sectDetailsPanel));
    home->registerPage(home->shopPanel, closeWith<panels::ShopPanel>(home->shopPanel));

    // The component is used without a null check, so the top bar must already carry a BackAction
    // at this point.
    home->topBar->component<home::BackAction>()->setSwitchPanel(
        [roomView = QPointer<ui::Node>(home->roomView)] {
            // Looked up at the moment of the press; if the room view or its button panel is gone,
            // the press has no effect.
            if (auto *panel = roomView ? roomView->component<fight::BattleButtonPanel>() : nullptr)
                panel->togglePanels();
        });
}

} // namespace

// The returned node starts hidden, and showing it is left to the caller. Home is created before
// the pages because its fields hold them, and the game routes later find the pages through those
// fields.
ui::Node *build(const core::Seams &seams)
{
    auto *interface = new ui::Node(QStringLiteral("home"), ui::Visibility::Hidden);
    auto *home = new home::Home(interface);

    home->topBar = page(interface, "topBar");
    TopBarScene::build(home->topBar);
    home->homePage = page(interface, "homePage");
    HomePageScene::build(home->homePage);
    // Three scenes are built onto this one node. The game routes expect the compass, occupant
    // list, battle buttons and status panel all on roomView, so splitting it would make their
    // lookups throw.
    home->roomView = page(interface, "roomView", ui::Visibility::Hidden);
    RoomScene::build(home->roomView);
    BattleButtonScene::build(home->roomView);
    RoomStatusScene::build(home->roomView);

    home->characterPanel = page(interface, "attributes", ui::Visibility::Hidden);
    AttScene::build(home->characterPanel);
    home->skillPanel = page(interface, "skills", ui::Visibility::Hidden);
    SkillScene::build(home->skillPanel);
    home->taskPanel = page(interface, "tasks", ui::Visibility::Hidden);
    TaskScene::build(home->taskPanel, seams.preferences);
    home->sectListPanel = page(interface, "sects", ui::Visibility::Hidden);
    SectListScene::build(home->sectListPanel);
    home->sectDetailsPanel = page(interface, "sectDetails", ui::Visibility::Hidden);
    SectDetailsScene::build(home->sectDetailsPanel);
    home->shopPanel = page(interface, "shop", ui::Visibility::Hidden);
    ShopScene::build(home->shopPanel);
    home->worldMapPage = page(interface, "worldMap", ui::Visibility::Hidden);
    WorldMapScene::build(home->worldMapPage);

    // Starts shown, like the top bar and the home page; the other pages wait hidden. The quick bar
    // and the mentions are attached to this same node.
    home->logPage = page(interface, "log");
    LogScene::build(home->logPage, seams);
    QuickBarScene::build(home->logPage, seams);
    new home::Mentions(home->logPage, seams.preferences);
    home->alertPage = page(interface, "alert", ui::Visibility::Hidden);
    AlertScene::build(home->alertPage);
    // Takes no arguments and works from what Home already holds, so it follows the last page
    // assignment. A new page belongs above this line, and needs an entry in registerBack if the
    // back action is to close it.
    home->trackPages();
    registerBack(home);
    return interface;
}

} // namespace HomeScene
