#include "home/Home.h"

#include "core/Config.h"
#include "core/Entiy.h"
#include "core/MalformedMessage.h"
#include "core/SendCommand.h"

namespace Home {

Home::Home(ui::Node *homeInterface)
    : ui::Component(homeInterface)
{}

Home *Home::current()
{
    Entiy *root = Config::Entiy;
    return root && root->HOME_PAGE_UI ? root->HOME_PAGE_UI->component<Home>() : nullptr;
}

Home &Home::currentOrFail()
{
    Home *home = current();
    if (!home)
        throw core::MalformedMessage(QStringLiteral("no home interface"));
    return *home;
}

void Home::EnterTheArena()
{
    HomePage->hide();
    JIANGHU_PAGE->show();
    SendCommand(QStringLiteral("look"));
    SendCommand(QStringLiteral("combatcmd"));
}

void Home::ListOfClosedMartialArts()
{
    FACTION_LIST_PAGE->hide();
}

void Home::CloseTheSectDetailsPage()
{
    if (!SECT_DETAILS_PAGE->shown())
        return;
    HomePage->show();
    SECT_DETAILS_PAGE->hide();
    // Land on the room view when it is shown, else on the home page.
    if (JIANGHU_PAGE->shown())
        HomePage->hide();
}

} // namespace Home
