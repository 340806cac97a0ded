/*
 * Takes one server frame as text, parses it, and hands it to a single handler picked by its
 * "code". AnalyticalData tries the account codes first, since those work before the home interface
 * is up, and then looks the code up in gameRoutes, but only while the home interface is shown.
 * Each route is a free function that finds its component through on() and passes the message on.
 * Faults travel as core::MalformedMessage up to the one catch in AnalyticalData, so a handler with
 * several steps can stop midway and keeps what it had already applied.
 */
#include "core/WsController.h"

#include "core/Config.h"
#include "core/Entiy.h"
#include "core/InfoMessage.h"
#include "core/Logging.h"
#include "core/MalformedMessage.h"
#include "core/Preferences.h"
#include "core/SendCommand.h"
#include "core/ServerMessage.h"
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
#include "ui/ChildModel.h"
#include "ui/PopupLayer.h"
#include "world/AlertUI.h"
#include "world/MainPage.h"
#include "world/Map.h"
#include "world/MapData.h"
#include "world/NpcData.h"

#include <QLatin1String>

namespace {

// The component T on a page; a page without one (not in this scene) ends the message.
template <class T> T &on(const QPointer<ui::Node> &page)
{
    // A QPointer reads as null once its node is destroyed, so a page that has gone and a page
    // lacking the component end the same way. The throw lets handlers use the result unchecked.
    T *component = page ? page->component<T>() : nullptr;
    if (!component)
        throw core::MalformedMessage(QStringLiteral("no consumer on the page"));
    return *component;
}

using Route = void (*)(WsController &, Home::Home &, const ServerMessage &);

// Pairs a code with its handler. Handlers are plain function pointers, so they hold no state: what
// they need comes through the controller, the home interface and the message.
struct GameRoute
{
    // Refers to the characters without owning them, so entries must be built from string literals
    // or other text that lives as long as the table.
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

// The general log gets the text in either combat layout, and an open battle page gets it as well.
// With no general log the first line throws and the battle page receives nothing.
void gameText(WsController &, Home::Home &h, const ServerMessage &m)
{
    on<LogAndChat>(h.LogInterface).AddLogInformationToTheLogContainer(m);
    if (h.battlePageOpen())
        on<FightUI>(h.MultiPageBattlePage).AddLogInformationToTheLogContainer(m);
}

void navigation(WsController &, Home::Home &h, const ServerMessage &m)
{
    on<NavUI>(h.HomePage).AddANavigationBar(m);
}

void statusBars(WsController &, Home::Home &h, const ServerMessage &m)
{
    // Three separate pages show parts of the same message, updated in this order. If the second
    // throws, the first keeps its new values and the third is not reached.
    on<CharacterAttributePanel>(h.HomePage).UpdateLine(m);
    on<Hp>(h.JIANGHU_PAGE).UpdateLine(m);
    on<skill::SkillUI>(h.PLAYER_SKILL_PANEL).UpdatePotentialText(m);
}

void enterMap(WsController &, Home::Home &h, const ServerMessage &)
{
    // Runs before the top bar is looked up, so a bar without Ding ends the message only after the
    // arena has been entered.
    h.EnterTheArena();
    on<Ding>(h.TOP_NAVIGATION_BAR).buttonGroup->show();
}

void mapInfo(WsController &, Home::Home &h, const ServerMessage &m)
{
    on<MainPage::MainPage>(h.JIANGHU_PAGE).mapDescription->setText(m.text("data"));
}

void occupant(WsController &, Home::Home &h, const ServerMessage &m)
{
    on<NpcData>(h.JIANGHU_PAGE).AddPersonButton(m);
}

void removeOccupant(WsController &, Home::Home &h, const ServerMessage &m)
{
    on<NpcData>(h.JIANGHU_PAGE).DeleteMapItem(m);
}

void mapName(WsController &, Home::Home &h, const ServerMessage &m)
{
    // Clearing comes before the name is read from the message, so a faulty mapName still clears
    // the area.
    on<NpcData>(h.JIANGHU_PAGE).ClearTheMapNpcArea();
    on<MapData>(h.JIANGHU_PAGE).SetMapName(m);
}

void otherExits(WsController &, Home::Home &h, const ServerMessage &m)
{
    on<MapData>(h.JIANGHU_PAGE).UpdateOtherExports(m);
}

void compassExits(WsController &, Home::Home &h, const ServerMessage &m)
{
    on<MapData>(h.JIANGHU_PAGE).UpdateMapExport(m);
}

void alert(WsController &, Home::Home &h, const ServerMessage &m)
{
    on<AlertUI>(h.PopUpInterface).UpdateMess(m);
}

void attributes(WsController &, Home::Home &h, const ServerMessage &m)
{
    on<Att::AttUI>(h.CHARACTER_ATTRIBUTE_PANEL).OpenTheInterface(m);
}

void equipment(WsController &, Home::Home &h, const ServerMessage &m)
{
    on<Att::AttUI>(h.CHARACTER_ATTRIBUTE_PANEL).modifyWeaponInterface(m);
}

void bag(WsController &, Home::Home &h, const ServerMessage &m)
{
    on<Att::AttUI>(h.CHARACTER_ATTRIBUTE_PANEL).UpdateBag(m);
}

void skills(WsController &, Home::Home &h, const ServerMessage &m)
{
    on<skill::SkillUI>(h.PLAYER_SKILL_PANEL).UpdateSkillPanel(m);
}

void task(WsController &, Home::Home &h, const ServerMessage &m)
{
    on<Task::TaskUI>(h.TASK_PANEL).AddButton(m);
}

void closeTasks(WsController &, Home::Home &h, const ServerMessage &)
{
    on<Task::TaskUI>(h.TASK_PANEL).Close();
}

void closeSectList(WsController &, Home::Home &h, const ServerMessage &)
{
    h.ListOfClosedMartialArts();
}

void closeSectDetails(WsController &, Home::Home &h, const ServerMessage &)
{
    h.CloseTheSectDetailsPage();
}

void sectList(WsController &, Home::Home &h, const ServerMessage &m)
{
    on<MartialArtsListUi>(h.FACTION_LIST_PAGE).AddButton(m);
}

void shop(WsController &, Home::Home &h, const ServerMessage &m)
{
    on<Shop::ShopUI>(h.MALL_PAGE).AddStore(m);
}

void sectDetails(WsController &, Home::Home &h, const ServerMessage &m)
{
    on<MartialArtDetailsUi>(h.SECT_DETAILS_PAGE).UpdatePageInformation(m);
}

void logButtons(WsController &, Home::Home &h, const ServerMessage &m)
{
    on<LogAndChat>(h.LogInterface).AddLogItem(m);
}

void chat(WsController &, Home::Home &h, const ServerMessage &m)
{
    on<LogAndChat>(h.LogInterface).AddChat(m);
}

void worldMap(WsController &, Home::Home &h, const ServerMessage &m)
{
    on<Map::Map>(h.WORLD_MAP_PAGE).UpdateButton(m);
}

void returnHome(WsController &, Home::Home &h, const ServerMessage &)
{
    // Counterpart of enterMap, which shows this same button group.
    on<Ding>(h.TOP_NAVIGATION_BAR).buttonGroup->hide();
    h.JIANGHU_PAGE->hide();
    h.HomePage->show();
}

// The room panel is given the skills whatever the layout. With plane 1 and the battle page open
// both get them; with plane 1 and no open page, only the room panel does.
void fightSkill(WsController &c, Home::Home &h, const ServerMessage &m)
{
    const int plane = c.fightPlane();
    on<BattleButtonPanel>(h.JIANGHU_PAGE).AddButton(m);
    if (plane == 1 && h.battlePageOpen())
        on<FightUI>(h.MultiPageBattlePage).AddButton(m);
}

void fightStart(WsController &c, Home::Home &h, const ServerMessage &)
{
    const int plane = c.fightPlane();
    // Plane 0 fights inside the room view and plane 1 on a page of its own. Another stored value,
    // say 2, matches neither branch, and the message then counts as handled without doing
    // anything.
    if (plane == 0)
        on<BattleButtonPanel>(h.JIANGHU_PAGE).SwitchToSkillPanel();
    else if (plane == 1)
        Config::Entiy->InfoMessage->OpenTheBattlePage();
}

void fightObject(WsController &c, Home::Home &h, const ServerMessage &m)
{
    const int plane = c.fightPlane();
    // Without an open battle page, plane 1 skips the message quietly instead of throwing from
    // on().
    if (plane == 0)
        on<NpcData>(h.JIANGHU_PAGE).ParseTheBattle(m);
    else if (plane == 1 && h.battlePageOpen())
        on<FightUI>(h.MultiPageBattlePage).ParseTheBattle(m);
}

void fightEnd(WsController &c, Home::Home &h, const ServerMessage &)
{
    const int plane = c.fightPlane();
    if (plane == 0) {
        // Sent before the panel lookup, so the command goes out even if the room page has no
        // button panel and the next line throws.
        SendCommand(QStringLiteral("look"));
        on<BattleButtonPanel>(h.JIANGHU_PAGE).SwitchToMobilePage();
    } else if (plane == 1 && h.battlePageOpen()) {
        Config::Entiy->popupOpener()->close(h.MultiPageBattlePage);
        // Cleared by hand, so from here on<FightUI> throws instead of finding the page that was
        // just closed.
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

WsController::WsController(ui::Node *root, const core::Seams &seams)
    : ui::Component(root)
    , m_seams(seams)
{}

int WsController::fightPlane() const
{
    // Asked for on each call and not cached here, with 0, the room view, when nothing is stored.
    // The fight handlers read it once at their start, so one message sees a single layout.
    return m_seams.preferences->getInt(QStringLiteral("fight_plane"), 0);
}

void WsController::AnalyticalData(const QString &msg)
{
    const std::optional<ServerMessage> message = ServerMessage::parse(msg);
    if (!message) {
        // Logs the length only, not the frame's text.
        qCDebug(lcDispatch) << "dropped a frame that is not a JSON object," << msg.size()
                            << "characters";
        return;
    }
    // The code must be a JSON string: {"code":"0"} reaches gameText, while {"code":0} is dropped
    // here.
    const std::optional<QString> code = message->code();
    if (!code) {
        qCDebug(lcDispatch) << "dropped a message without a text code";
        return;
    }
    // Lists that change row by row announce their new size once, after the whole message.
    const ui::ChildModel::CountBatch batch;
    // The batch above sits outside the try, so it ends after the catch, and rows added before a
    // fault are still announced.
    try {
        if (handleAccountCode(*code, *message))
            return;
        Entiy *root = Config::Entiy;
        ui::Node *home = root ? root->HOME_PAGE_UI.data() : nullptr;
        // Game messages that arrive before code 203 has shown the home interface are dropped here
        // without a log line.
        if (!home || !home->shown())
            return;
        if (!handleGameCode(*code, *message, *home->component<Home::Home>()))
            qCDebug(lcDispatch) << "dropped unknown code" << code->left(40);
    } catch (const core::MalformedMessage &e) {
        // The code comes from the server and may be of any length, so at most 40 characters of it
        // are logged.
        qCDebug(lcDispatch) << "dropped malformed" << code->left(40) << "message:" << e.reason();
    }
}

// True means the code was an account code, even if the interfaces it acts on are already gone;
// AnalyticalData then skips the game routes.
bool WsController::handleAccountCode(const QString &code, const ServerMessage &message)
{
    Entiy *root = Config::Entiy;
    if (code == QLatin1String("202")) {
        if (root->CREATE_CHARACTER_UI)
            root->CREATE_CHARACTER_UI->show();
        // Destroys the login interface only while it is shown, whereas 203 below destroys it shown
        // or hidden.
        if (root->LOGIN_INTERFACE && root->LOGIN_INTERFACE->shown())
            root->LOGIN_INTERFACE->destroy();
        return true;
    }
    if (code == QLatin1String("201")) {
        // The argument is evaluated before the call, so a faulty "data" throws without opening a
        // notification.
        root->InfoMessage->PopUpSystemNotification(QStringLiteral("通知"), message.text("data"));
        return true;
    }
    if (code == QLatin1String("203")) {
        if (root->LOGIN_INTERFACE)
            root->LOGIN_INTERFACE->destroy();
        if (root->CREATE_CHARACTER_UI)
            root->CREATE_CHARACTER_UI->destroy();
        if (root->HOME_PAGE_UI)
            root->HOME_PAGE_UI->show();
        return true;
    }
    return false;
}

// True means a route ran to its end, and false that no entry has this code. A route's exception
// passes through to AnalyticalData.
bool WsController::handleGameCode(const QString &code, const ServerMessage &message,
                                  Home::Home &home)
{
    for (const GameRoute &route : gameRoutes) {
        // Compares whole codes, so "new_martialArt" does not catch "new_martialArt_f2". The first
        // match wins, and a second entry with the same code would never run.
        if (route.code == code) {
            route.route(*this, home, message);
            return true;
        }
    }
    return false;
}
