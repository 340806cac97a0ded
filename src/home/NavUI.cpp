#include "home/NavUI.h"

namespace Home {

NavUI::NavUI(ui::Node *page)
    : ui::Component(page)
{}

void NavUI::AddANavigationBar(const ServerMessage &) {}

} // namespace Home
