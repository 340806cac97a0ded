#include "world/AlertUI.h"

namespace MainPage {

AlertUI::AlertUI(ui::Node *page)
    : ui::Component(page)
{}

void AlertUI::UpdateMess(const ServerMessage &) {}

} // namespace MainPage
