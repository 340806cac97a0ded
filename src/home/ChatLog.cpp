#include "home/ChatLog.h"

#include "core/SendCommand.h"

namespace Home {

ChatLog::ChatLog(ui::Node *line)
    : ui::Component(line)
{}

QString ChatLog::lineText() const
{
    const ui::Node *from = sender();
    // The sender's label carries its own blanks; a system line needs one before its text.
    const QString middle = from && from->shown() ? userName->text() : QStringLiteral(" ");
    return chat->text() + middle + lOGText->text();
}

void ChatLog::LookUser()
{
    SendCommand(QStringLiteral("look ") + cmd);
}

} // namespace Home
