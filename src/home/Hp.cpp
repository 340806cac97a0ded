#include "home/Hp.h"

namespace MainPage {

Hp::Hp(ui::Node *page)
    : ui::Component(page)
{}

void Hp::UpdateLine(const ServerMessage &) {}

} // namespace MainPage
