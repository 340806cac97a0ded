// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameRoutes.h"

#include "core/ClientRoot.h"
#include "core/InfoMessage.h"
#include "core/MalformedMessage.h"
#include "core/MessageDispatcher.h"
#include "core/SendToServer.h"
#include "core/ServerMessage.h"
#include "fight/BattleButtonPanel.h"
#include "fight/BattlePage.h"
#include "home/BackAction.h"
#include "home/Home.h"
#include "home/HomeStatusPanel.h"
#include "home/LogAndChat.h"
#include "home/Mentions.h"
#include "home/NavigationBar.h"
#include "home/RoomStatusPanel.h"
#include "panels/CharacterPanel.h"
#include "panels/SectDetailsPage.h"
#include "panels/SectListPage.h"
#include "panels/ShopPanel.h"
#include "panels/SkillPanel.h"
#include "panels/TaskPanel.h"
#include "ui/PopupLayer.h"
#include "world/AlertDialog.h"
#include "world/Compass.h"
#include "world/OccupantList.h"
#include "world/RoomDescription.h"
#include "world/WorldMapPage.h"

#include <QLatin1String>

namespace {

// The component T on a page; a page without one (not in this scene) ends the message.
template <class T> T &on(ui::Node *page)
{
    // A null page and a page without a T come out the same, so handlers can pass a Home field
    // straight in without testing it first.
    T *component = page ? page->component<T>() : nullptr;
    // The throw leaves the handler at this point and undoes nothing. If roomView had no
    // RoomStatusPanel, statusBars would already have updated the home page's panel, while the
    // skill panel would keep its old potential.
    if (!component)
        throw core::MalformedMessage(QStringLiteral("no consumer on the page"));
    return *component;
}

using Route = void (*)(const MessageDispatcher &, home::Home &, const ServerMessage &);

// One row of the table below. The handler is a plain function pointer and cannot capture anything,
// so all it works with arrives through its three arguments.
struct GameRoute
{
    QLatin1String code;
    Route route;
};

// Declarations, not directives: a directive would make "Home" and "RoomDescription" name both the
// namespace and its class of the same name.
using home::BackAction;
using home::HomeStatusPanel;
using home::LogAndChat;
using home::NavigationBar;
using home::RoomStatusPanel;
using world::AlertDialog;
using world::Compass;
using world::OccupantList;
using namespace fight;

// The log gets each line, in a fight or out of one. It is written first, so it has the text even
// if the battle page then turns out to have no component.
void gameText(const MessageDispatcher &, home::Home &h, const ServerMessage &m)
{
    on<LogAndChat>(h.logPage).addGameText(m);
    // fightEnd moves the page from battlePage to endedBattlePage, so text that arrives afterwards
    // goes to the log alone, even while the finished page is still on screen.
    if (h.battlePageOpen())
        on<BattlePage>(h.battlePage).addGameText(m);
}

void navigation(const MessageDispatcher &, home::Home &h, const ServerMessage &m)
{
    on<NavigationBar>(h.homePage).addButtons(m);
}

// One message feeds three views, with no test of which is showing, so a hidden page already has
// the current values when it is shown again.
void statusBars(const MessageDispatcher &, home::Home &h, const ServerMessage &m)
{
    on<HomeStatusPanel>(h.homePage).updateStatus(m);
    on<RoomStatusPanel>(h.roomView).updateStatus(m);
    on<panels::SkillPanel>(h.skillPanel).showPotential(m);
}

// The code alone is the signal; the message body is not read. returnHome is the counterpart that
// hides the world buttons again.
void enterMap(const MessageDispatcher &, home::Home &h, const ServerMessage &)
{
    h.enterWorld();
    on<BackAction>(h.topBar).worldButtons->show();
}

void mapInfo(const MessageDispatcher &, home::Home &h, const ServerMessage &m)
{
    on<world::RoomDescription>(h.roomView).description->setText(m.text("data"));
}

// Serves the three codes mapDataNpc, mapDataItem and mapDataUser. The handler does not pass on
// which one matched, so the list has only the message itself to tell them apart.
void occupant(const MessageDispatcher &, home::Home &h, const ServerMessage &m)
{
    on<OccupantList>(h.roomView).addOccupants(m);
}

void removeOccupant(const MessageDispatcher &, home::Home &h, const ServerMessage &m)
{
    on<OccupantList>(h.roomView).removeOccupant(m);
}

// A room name marks the start of a new room: the previous room's occupants go here, because
// occupant() only adds. The name therefore has to arrive before the new room's occupants, or it
// would wipe them.
void mapName(const MessageDispatcher &, home::Home &h, const ServerMessage &m)
{
    on<OccupantList>(h.roomView).clearOccupants();
    on<Compass>(h.roomView).setRoomName(m);
}

void otherExits(const MessageDispatcher &, home::Home &h, const ServerMessage &m)
{
    on<Compass>(h.roomView).setOtherExits(m);
}

void compassExits(const MessageDispatcher &, home::Home &h, const ServerMessage &m)
{
    on<Compass>(h.roomView).addExits(m);
}

void alert(const MessageDispatcher &, home::Home &h, const ServerMessage &m)
{
    on<AlertDialog>(h.alertPage).showAlert(m);
}

// The shop panel is handed the same message as the character panel, whether or not it is open;
// bag() does likewise.
void attributes(const MessageDispatcher &, home::Home &h, const ServerMessage &m)
{
    on<panels::CharacterPanel>(h.characterPanel).showAttributes(m);
    on<panels::ShopPanel>(h.shopPanel).noteScore(m);
}

void equipment(const MessageDispatcher &, home::Home &h, const ServerMessage &m)
{
    on<panels::CharacterPanel>(h.characterPanel).showEquipment(m);
}

void bag(const MessageDispatcher &, home::Home &h, const ServerMessage &m)
{
    on<panels::CharacterPanel>(h.characterPanel).updateBag(m);
    on<panels::ShopPanel>(h.shopPanel).noteBag(m);
}

void skills(const MessageDispatcher &, home::Home &h, const ServerMessage &m)
{
    on<panels::SkillPanel>(h.skillPanel).showSkills(m);
}

void task(const MessageDispatcher &, home::Home &h, const ServerMessage &m)
{
    on<panels::TaskPanel>(h.taskPanel).showTasks(m);
}

void closeTasks(const MessageDispatcher &, home::Home &h, const ServerMessage &)
{
    on<panels::TaskPanel>(h.taskPanel).close();
}

// Goes through Home instead of looking up the panel's component as closeTasks does, so this
// handler itself raises no MalformedMessage when the component is absent.
void closeSectList(const MessageDispatcher &, home::Home &h, const ServerMessage &)
{
    h.closeSectList();
}

void closeSectDetails(const MessageDispatcher &, home::Home &h, const ServerMessage &)
{
    h.closeSectDetails();
}

void sectList(const MessageDispatcher &, home::Home &h, const ServerMessage &m)
{
    on<SectListPage>(h.sectListPanel).showSects(m);
}

void shop(const MessageDispatcher &, home::Home &h, const ServerMessage &m)
{
    on<panels::ShopPanel>(h.shopPanel).showGoods(m);
}

void sectDetails(const MessageDispatcher &, home::Home &h, const ServerMessage &m)
{
    on<SectDetailsPage>(h.sectDetailsPanel).showSect(m);
}

void logButtons(const MessageDispatcher &, home::Home &h, const ServerMessage &m)
{
    on<LogAndChat>(h.logPage).addLogButtons(m);
}

void chat(const MessageDispatcher &, home::Home &h, const ServerMessage &m)
{
    on<LogAndChat>(h.logPage).addChatLine(m);
}

void worldMap(const MessageDispatcher &, home::Home &h, const ServerMessage &m)
{
    on<world::WorldMapPage>(h.worldMapPage).addCells(m);
}

// Also completes the room's back action: leaveRoom in HomeScene.cpp only sends the command, and
// the pages change here. The buttons come first, so a top bar without a BackAction ends the
// message before either page has changed.
void returnHome(const MessageDispatcher &, home::Home &h, const ServerMessage &)
{
    on<BackAction>(h.topBar).worldButtons->hide();
    h.roomView->hide();
    h.homePage->show();
}

void fightSkill(const MessageDispatcher &c, home::Home &h, const ServerMessage &m)
{
    // The plane comes from the dispatcher, not from this message. The room's button panel takes
    // the skills on any plane, the battle page only on plane 1 while it is open.
    const int plane = c.fightPlane();
    on<BattleButtonPanel>(h.roomView).showSkills(m);
    if (plane == 1 && h.battlePageOpen())
        on<BattlePage>(h.battlePage).showSkills(m);
}

void fightStart(const MessageDispatcher &c, home::Home &h, const ServerMessage &)
{
    // Mentions is optional here, unlike the components fetched through on(): without one the fight
    // still starts.
    if (auto *mentions = home::Mentions::of(h.node()))
        mentions->fightStarted();
    // Plane 0 is fought in the room view, plane 1 on a battle page of its own. For other values
    // nothing further happens.
    const int plane = c.fightPlane();
    if (plane == 0)
        on<BattleButtonPanel>(h.roomView).showSkillPanel();
    else if (plane == 1) {
        // A page still showing the last fight's end goes at the next fight.
        if (h.endedBattlePage)
            on<BattlePage>(h.endedBattlePage).leave();
        ClientRoot::of(h.node())->infoMessage()->openBattlePage();
    }
}

void fightObject(const MessageDispatcher &c, home::Home &h, const ServerMessage &m)
{
    // On plane 1 without an open battle page the update is dropped quietly; calling on() with no
    // page would throw instead.
    const int plane = c.fightPlane();
    if (plane == 0)
        on<OccupantList>(h.roomView).updateFighters(m);
    else if (plane == 1 && h.battlePageOpen())
        on<BattlePage>(h.battlePage).updateFighters(m);
}

void fightEnd(const MessageDispatcher &c, home::Home &h, const ServerMessage &)
{
    const int plane = c.fightPlane();
    if (plane == 0) {
        // Only a plane 0 fight sends a command when it ends; the plane 1 branch sends nothing.
        sendToServer(h.node(), QStringLiteral("look"));
        on<BattleButtonPanel>(h.roomView).showMovementPanel();
    } else if (plane == 1 && h.battlePageOpen()) {
        // The page stays a moment with its last lines; it no longer takes the fight's messages.
        on<BattlePage>(h.battlePage).finish();
        // Keep this copy ahead of the reset below: fightStart needs endedBattlePage to make the
        // old page leave before it opens the next one.
        h.endedBattlePage = h.battlePage;
        h.battlePage = nullptr;
    }
}

// The game codes in the order they are tested.
const GameRoute gameRoutes[] = {
    {QLatin1String("0"), gameText},
    {QLatin1String("new_navigation"), navigation},
    {QLatin1String("hp"), statusBars},
    {QLatin1String("enterMap"), enterMap},
    {QLatin1String("mapInfo"), mapInfo},
    {QLatin1String("mapDataNpc"), occupant},
    {QLatin1String("mapDataItem"), occupant},
    {QLatin1String("mapDataUser"), occupant},
    {QLatin1String("remove"), removeOccupant},
    {QLatin1String("mapName"), mapName},
    {QLatin1String("mapOtherOut"), otherExits},
    {QLatin1String("mapOut"), compassExits},
    {QLatin1String("alert"), alert},
    {QLatin1String("newScore"), attributes},
    {QLatin1String("newEqu"), equipment},
    {QLatin1String("newBag"), bag},
    {QLatin1String("new_skill"), skills},
    {QLatin1String("skill_page"), skills},
    {QLatin1String("new_task"), task},
    {QLatin1String("close_task"), closeTasks},
    {QLatin1String("close_f1"), closeSectList},
    {QLatin1String("close_f2"), closeSectDetails},
    {QLatin1String("new_martialArt"), sectList},
    {QLatin1String("new_shop"), shop},
    {QLatin1String("new_martialArt_f2"), sectDetails},
    {QLatin1String("infoButton"), logButtons},
    {QLatin1String("messageInfo"), chat},
    {QLatin1String("new_map"), worldMap},
    {QLatin1String("returnHome"), returnHome},
    {QLatin1String("fight_skill"), fightSkill},
    {QLatin1String("fight_start"), fightStart},
    {QLatin1String("fight_object"), fightObject},
    {QLatin1String("fight_end"), fightEnd},
};

} // namespace

namespace GameRoutes {

// Looks nothing up itself: the root and Home are fetched anew for each message, so the router can
// be installed before the home interface exists. The lambda holds the dispatcher as a bare pointer
// and must not run once that is gone.
void install(MessageDispatcher *controller)
{
    controller->setGameRouter([controller](const QString &code, const ServerMessage &message) {
        ClientRoot *root = ClientRoot::of(controller->node());
        home::Home *home = root && root->homeInterface()
                               ? root->homeInterface()->component<home::Home>()
                               : nullptr;
        // No root, no home interface and an interface without a Home component all end here, with
        // the same answer as an unknown code.
        if (!home)
            return false;
        // The first match wins, so a second row with the same code would never run. Whole strings
        // are compared: "new_martialArt_f2" passes over the "new_martialArt" row and reaches
        // sectDetails.
        for (const GameRoute &route : gameRoutes) {
            if (route.code == code) {
                route.route(*controller, *home, message);
                // Means that a handler ran to its end, not that something changed on screen: a
                // fight_object with no page to update still counts. An exception from the handler
                // skips this line and passes to the router's caller.
                return true;
            }
        }
        return false;
    });
}

} // namespace GameRoutes
