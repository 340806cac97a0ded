#include "home/Ding.h"

#include "core/Config.h"
#include "core/Entiy.h"
#include "core/InfoMessage.h"

namespace Home {

Ding::Ding(ui::Node *topBar)
    : ui::Component(topBar)
{}

void Ding::OpenTheSettingsPage()
{
    Config::Entiy->InfoMessage->OpenTheSettingsPage();
}

} // namespace Home
