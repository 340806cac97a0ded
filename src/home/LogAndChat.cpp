#include "home/LogAndChat.h"

namespace Home {

LogAndChat::LogAndChat(ui::Node *page)
    : ui::Component(page)
{}

void LogAndChat::AddLogInformationToTheLogContainer(const ServerMessage &) {}

void LogAndChat::AddLogItem(const ServerMessage &) {}

void LogAndChat::AddChat(const ServerMessage &) {}

} // namespace Home
