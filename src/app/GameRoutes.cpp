/*
 * Dispatches each server message to the screen components that show it. install() gives the
 * controller a lambda that finds the current Home, scans gameRoutes for the message's code and
 * runs the matching handler, which fetches its component from one of Home's pages through on() and
 * passes the message along. A missing component leaves by exception, while an unknown code or a
 * missing Home makes the lambda return false. The fight handlers also ask the controller for
 * fightPlane(): plane 0 is handled in the room view, plane 1 on the battle page.
 */
#include "app/GameRoutes.h"

#include "core/Config.h"
#include "core/Entiy.h"
#include "core/InfoMessage.h"
#include "core/MalformedMessage.h"
#include "core/SendCommand.h"
#include "core/ServerMessage.h"
#include "core/WsController.h"
#include "fight/BattleButtonPanel.h"
#include "fight/FightUI.h"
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
#include "ui/PopupLayer.h"
#include "world/AlertUI.h"
#include "world/MainPage.h"
#include "world/Map.h"
#include "world/MapData.h"
#include "world/NpcData.h"

#include <QLatin1String>

namespace {

// The component T on a page; a page without one (not in this scene) ends the message.
template <class T> T &on(ui::Node *page)
{
    // A null page and a page that lacks T end the same way, so handlers pass Home's pointers
    // without checking them first. Whatever a handler did before the throw stays done.
    T *component = page ? page->component<T>() : nullptr;
    if (!component)
        throw core::MalformedMessage(QStringLiteral("no consumer on the page"));
    return *component;
}

using Route = void (*)(const WsController &, Home::Home &, const ServerMessage &);

// The route is a plain function pointer, so a handler can hold no state: all it works on arrives
// through its three arguments.
struct GameRoute
{
    QLatin1String code;
    Route route;
};

// Declarations, not directives: a directive would make "Home" and "MainPage" name both the
// namespace and its class of the same name.
using Home::CharacterAttributePanel;
using Home::Ding;
using Home::LogAndChat;
using Home::NavUI;
using MainPage::AlertUI;
using MainPage::Hp;
using MainPage::MapData;
using MainPage::NpcData;
using namespace Fight;

void gameText(const WsController &, Home::Home &h, const ServerMessage &m)
{
    // The log takes the line first, so the line is kept there even if an open battle page turns
    // out to have no FightUI and the second lookup throws.
    on<LogAndChat>(h.LogInterface).AddLogInformationToTheLogContainer(m);
    if (h.battlePageOpen())
        on<FightUI>(h.MultiPageBattlePage).AddLogInformationToTheLogContainer(m);
}

void navigation(const WsController &, Home::Home &h, const ServerMessage &m)
{
    on<NavUI>(h.HomePage).AddANavigationBar(m);
}

void statusBars(const WsController &, Home::Home &h, const ServerMessage &m)
{
    // Three pages each take what they show from the same message. The order matters when a
    // component is missing: without Hp in the room view, the attribute panel is already updated
    // but the skill panel is never reached.
    on<CharacterAttributePanel>(h.HomePage).UpdateLine(m);
    on<Hp>(h.JIANGHU_PAGE).UpdateLine(m);
    on<skill::SkillUI>(h.PLAYER_SKILL_PANEL).UpdatePotentialText(m);
}

void enterMap(const WsController &, Home::Home &h, const ServerMessage &)
{
    // The code alone carries the meaning here; the message is not read. The button group shown
    // next stays up until returnHome() hides it.
    h.EnterTheArena();
    on<Ding>(h.TOP_NAVIGATION_BAR).buttonGroup->show();
}

void mapInfo(const WsController &, Home::Home &h, const ServerMessage &m)
{
    on<MainPage::MainPage>(h.JIANGHU_PAGE).mapDescription->setText(m.text("data"));
}

void occupant(const WsController &, Home::Home &h, const ServerMessage &m)
{
    // Serves mapDataNpc, mapDataItem and mapDataUser alike. A handler is not told which code
    // matched, so the whole message goes on to NpcData.
    on<NpcData>(h.JIANGHU_PAGE).AddPersonButton(m);
}

void removeOccupant(const WsController &, Home::Home &h, const ServerMessage &m)
{
    on<NpcData>(h.JIANGHU_PAGE).DeleteMapItem(m);
}

void mapName(const WsController &, Home::Home &h, const ServerMessage &m)
{
    // A new name means a new room, so the old occupants go first. Occupant messages therefore have
    // to follow mapName: a button added before it would be wiped here.
    on<NpcData>(h.JIANGHU_PAGE).ClearTheMapNpcArea();
    on<MapData>(h.JIANGHU_PAGE).SetMapName(m);
}

void otherExits(const WsController &, Home::Home &h, const ServerMessage &m)
{
    on<MapData>(h.JIANGHU_PAGE).UpdateOtherExports(m);
}

void compassExits(const WsController &, Home::Home &h, const ServerMessage &m)
{
    on<MapData>(h.JIANGHU_PAGE).UpdateMapExport(m);
}

void alert(const WsController &, Home::Home &h, const ServerMessage &m)
{
    on<AlertUI>(h.PopUpInterface).UpdateMess(m);
}

void attributes(const WsController &, Home::Home &h, const ServerMessage &m)
{
    on<Att::AttUI>(h.CHARACTER_ATTRIBUTE_PANEL).OpenTheInterface(m);
}

void equipment(const WsController &, Home::Home &h, const ServerMessage &m)
{
    on<Att::AttUI>(h.CHARACTER_ATTRIBUTE_PANEL).modifyWeaponInterface(m);
}

void bag(const WsController &, Home::Home &h, const ServerMessage &m)
{
    on<Att::AttUI>(h.CHARACTER_ATTRIBUTE_PANEL).UpdateBag(m);
}

void skills(const WsController &, Home::Home &h, const ServerMessage &m)
{
    on<skill::SkillUI>(h.PLAYER_SKILL_PANEL).UpdateSkillPanel(m);
}

void task(const WsController &, Home::Home &h, const ServerMessage &m)
{
    on<Task::TaskUI>(h.TASK_PANEL).AddButton(m);
}

void closeTasks(const WsController &, Home::Home &h, const ServerMessage &)
{
    on<Task::TaskUI>(h.TASK_PANEL).Close();
}

void closeSectList(const WsController &, Home::Home &h, const ServerMessage &)
{
    h.ListOfClosedMartialArts();
}

void closeSectDetails(const WsController &, Home::Home &h, const ServerMessage &)
{
    h.CloseTheSectDetailsPage();
}

void sectList(const WsController &, Home::Home &h, const ServerMessage &m)
{
    on<MartialArtsListUi>(h.FACTION_LIST_PAGE).AddButton(m);
}

void shop(const WsController &, Home::Home &h, const ServerMessage &m)
{
    on<Shop::ShopUI>(h.MALL_PAGE).AddStore(m);
}

void sectDetails(const WsController &, Home::Home &h, const ServerMessage &m)
{
    on<MartialArtDetailsUi>(h.SECT_DETAILS_PAGE).UpdatePageInformation(m);
}

void logButtons(const WsController &, Home::Home &h, const ServerMessage &m)
{
    on<LogAndChat>(h.LogInterface).AddLogItem(m);
}

void chat(const WsController &, Home::Home &h, const ServerMessage &m)
{
    on<LogAndChat>(h.LogInterface).AddChat(m);
}

void worldMap(const WsController &, Home::Home &h, const ServerMessage &m)
{
    on<Map::Map>(h.WORLD_MAP_PAGE).UpdateButton(m);
}

void returnHome(const WsController &, Home::Home &h, const ServerMessage &)
{
    // Reverses what enterMap() showed. The room view is hidden before the home page appears.
    on<Ding>(h.TOP_NAVIGATION_BAR).buttonGroup->hide();
    h.JIANGHU_PAGE->hide();
    h.HomePage->show();
}

void fightSkill(const WsController &c, Home::Home &h, const ServerMessage &m)
{
    // The room view's panel gets the skill button on any plane. On plane 1 an open battle page
    // gets it too; if that page is closed, the second step is skipped and nothing is thrown.
    const int plane = c.fightPlane();
    on<BattleButtonPanel>(h.JIANGHU_PAGE).AddButton(m);
    if (plane == 1 && h.battlePageOpen())
        on<FightUI>(h.MultiPageBattlePage).AddButton(m);
}

void fightStart(const WsController &c, Home::Home &h, const ServerMessage &)
{
    // Plane 0 stays in the room view and only changes its button panel; plane 1 opens the separate
    // battle page that the other fight handlers then look for. Any other plane value does nothing.
    const int plane = c.fightPlane();
    if (plane == 0)
        on<BattleButtonPanel>(h.JIANGHU_PAGE).SwitchToSkillPanel();
    else if (plane == 1)
        Config::Entiy->InfoMessage->OpenTheBattlePage();
}

void fightObject(const WsController &c, Home::Home &h, const ServerMessage &m)
{
    // Plane 1 messages that arrive while no battle page is open are dropped quietly, yet the code
    // still counts as handled.
    const int plane = c.fightPlane();
    if (plane == 0)
        on<NpcData>(h.JIANGHU_PAGE).ParseTheBattle(m);
    else if (plane == 1 && h.battlePageOpen())
        on<FightUI>(h.MultiPageBattlePage).ParseTheBattle(m);
}

void fightEnd(const WsController &c, Home::Home &h, const ServerMessage &)
{
    const int plane = c.fightPlane();
    if (plane == 0) {
        SendCommand(QStringLiteral("look"));
        on<BattleButtonPanel>(h.JIANGHU_PAGE).SwitchToMobilePage();
    } else if (plane == 1 && h.battlePageOpen()) {
        // The page must be closed while the pointer still names it. Once the pointer is null, on()
        // throws for it instead of reaching into a closed page.
        Config::Entiy->popupOpener()->close(h.MultiPageBattlePage);
        h.MultiPageBattlePage = nullptr;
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

void install(WsController *controller)
{
    // The lambda looks Home up again for every message, so a rebuilt home interface is found
    // without another install(). It keeps the controller as a raw pointer, which must stay valid
    // for as long as the router can be called.
    controller->setGameRouter([controller](const QString &code, const ServerMessage &message) {
        Entiy *root = Config::Entiy;
        Home::Home *home =
            root && root->HOME_PAGE_UI ? root->HOME_PAGE_UI->component<Home::Home>() : nullptr;
        // Without a Home even a known code is reported as unhandled, because the handlers take it
        // by reference.
        if (!home)
            return false;
        for (const GameRoute &route : gameRoutes) {
            // The whole code is compared, case included, so new_martialArt_f2 passes over the
            // earlier new_martialArt entry and reaches sectDetails(). The first match ends the
            // scan, so a second entry with the same code would never run. An exception from the
            // handler skips the return and goes to the router's caller.
            if (route.code == code) {
                route.route(*controller, *home, message);
                return true;
            }
        }
        return false;
    });
}

} // namespace GameRoutes
