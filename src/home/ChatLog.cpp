#include "home/ChatLog.h"

#include "core/SendCommand.h"

namespace Home {

ChatLog::ChatLog(ui::Node *line)
    : ui::Component(line)
{}

void ChatLog::LookUser()
{
    SendCommand(QStringLiteral("look ") + cmd);
}

} // namespace Home
