/*
 * Binds the component to its page node; the message handlers here leave the page unchanged.
 */
#include "fight/FightUI.h"

namespace Fight {

FightUI::FightUI(ui::Node *page)
    : ui::Component(page)
{}

void FightUI::AddLogInformationToTheLogContainer(const ServerMessage &) {}

void FightUI::AddButton(const ServerMessage &) {}

void FightUI::ParseTheBattle(const ServerMessage &) {}

} // namespace Fight
