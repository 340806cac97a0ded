/*
 * Carries out the top bar's actions: going back, switching the room's button panel and opening the
 * settings. Going back tries the popup pages first, then the home interface's two overlays, then
 * its front page, and one call deals with at most one of them. A cached flag tells the bar whether
 * the home interface has anything to go back from. It is recomputed on change signals that are
 * connected once the top bar has started.
 */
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
#include "ui/Button.h"
#include "ui/PopupLayer.h"
#include "world/AlertUI.h"
#include "world/Map.h"
#include "world/MapData.h"

namespace Home {

namespace {

bool isShown(const QPointer<ui::Node> &page)
{
    return page && page->shown();
}

// Closes the panel through its own component, which knows the page it returns to.
template <class T> bool closeWith(ui::Node *page)
{
    T *panel = page->component<T>();
    if (panel)
        panel->Close();
    return panel;
}

// Picks the component by comparing nodes, so a page that matches none of these fields stays open.
void closePanel(Home &home, ui::Node *page)
{
    if (page == home.CHARACTER_ATTRIBUTE_PANEL)
        closeWith<Att::AttUI>(page);
    else if (page == home.PLAYER_SKILL_PANEL)
        closeWith<skill::SkillUI>(page);
    else if (page == home.TASK_PANEL)
        closeWith<Task::TaskUI>(page);
    else if (page == home.FACTION_LIST_PAGE)
        closeWith<::MartialArtsListUi>(page);
    else if (page == home.SECT_DETAILS_PAGE)
        closeWith<::MartialArtDetailsUi>(page);
    else if (page == home.MALL_PAGE)
        closeWith<Shop::ShopUI>(page);
}

} // namespace

Ding::Ding(ui::Node *topBar)
    : ui::Component(topBar)
{
    // The home interface is complete once its top bar is first shown.
    connect(topBar, &ui::Node::started, this, &Ding::followHome);
}

void Ding::followHome()
{
    Home *home = Home::current();
    if (!home)
        return;
    auto update = [this] {
        const bool can = canGoBack();
        // Moving from one panel to another keeps the value true, so frontChanged then passes
        // without a signal to the bar.
        if (can == m_canGoBack)
            return;
        m_canGoBack = can;
        emit canGoBackChanged();
    };
    connect(home, &Home::frontChanged, this, update);
    for (ui::Node *overlay : {home->PopUpInterface.data(), home->WORLD_MAP_PAGE.data()}) {
        if (overlay)
            connect(overlay, &ui::Node::shownChanged, this, update);
    }
    // The connections above report only later changes, so the first value is worked out here.
    update();
}

bool Ding::canGoBack() const
{
    Home *home = Home::current();
    if (!home)
        return false;
    // A shown overlay counts even while the home page is the front page.
    if (isShown(home->PopUpInterface) || isShown(home->WORLD_MAP_PAGE))
        return true;
    return home->front() && home->front() != home->HomePage;
}

// True means the back action is used up, even if nothing closed, as with a battle page;
// Backtrack() then stops.
bool Ding::closeTopPopup()
{
    ui::PopupLayer *popups = Config::Entiy ? Config::Entiy->popupOpener() : nullptr;
    if (!popups || popups->childCount() == 0)
        return false;
    // The last child counts as the topmost page.
    ui::Node *top = popups->child(popups->childCount() - 1);
    // A fight's page stays until the fight ends; the back key does not reach below it either.
    if (top->kind() == QLatin1String("battle"))
        return true;
    // The page's own close control, so whatever closing it does still happens.
    if (auto *close = qobject_cast<ui::Button *>(top->child(2)))
        close->tap();
    else
        popups->close(top);
    return true;
}

void Ding::Backtrack()
{
    if (closeTopPopup())
        return;
    Home *home = Home::current();
    if (!home || !Config::Entiy->HOME_PAGE_UI->shown())
        return;
    if (isShown(home->PopUpInterface)) {
        if (auto *alert = home->PopUpInterface->component<MainPage::AlertUI>())
            alert->Close();
        // The action ends here even when the component is not found, so a page under the overlay
        // is never closed in its place.
        return;
    }
    if (isShown(home->WORLD_MAP_PAGE)) {
        if (auto *map = home->WORLD_MAP_PAGE->component<Map::Map>())
            map->Close();
        return;
    }
    ui::Node *front = home->front();
    if (!front || front == home->HomePage)
        return;
    if (front == home->JIANGHU_PAGE) {
        auto *room = front->component<MainPage::MapData>();
        // An event popup over the room closes first and the player stays in the room; "returnHome"
        // is sent only when no such popup is shown.
        if (room && isShown(room->otherEventPopupPages)) {
            room->OutClose();
            return;
        }
        // The server switches pages when it answers with its own "returnHome".
        SendCommand(QStringLiteral("returnHome"));
        return;
    }
    closePanel(*home, front);
}

void Ding::SwitchPanel()
{
    Home *home = Home::current();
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
