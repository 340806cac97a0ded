#include "panels/AttUI.h"

namespace Att {

AttUI::AttUI(ui::Node *page)
    : ui::Component(page)
{}

void AttUI::OpenTheInterface(const ServerMessage &) {}

void AttUI::modifyWeaponInterface(const ServerMessage &) {}

void AttUI::UpdateBag(const ServerMessage &) {}

void AttUI::Close() {}

} // namespace Att
