#include "world/NpcData.h"

namespace MainPage {

NpcData::NpcData(ui::Node *page)
    : ui::Component(page)
{}

void NpcData::AddPersonButton(const ServerMessage &) {}

void NpcData::DeleteMapItem(const ServerMessage &) {}

void NpcData::ClearTheMapNpcArea() {}

void NpcData::ParseTheBattle(const ServerMessage &) {}

} // namespace MainPage
