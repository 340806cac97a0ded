/*
 * Wires a button to a command that can change later, since each tap reads the current cmd.
 */
#include "common/NavButtonUI.h"

#include "core/SendCommand.h"

namespace Home {

NavButtonUI::NavButtonUI(ui::Button *button)
    : ui::Component(button)
    , text(button->label())
{
    button->setAction([this] { SendInstructions(); });
}

ui::Button *NavButtonUI::create(ui::Visibility visibility)
{
    auto *button = new ui::Button(QString(), visibility);
    new NavButtonUI(button);
    return button;
}

void NavButtonUI::setCmd(const QString &command)
{
    // An equal value emits nothing. C++ code that assigns cmd directly bypasses this signal.
    if (cmd == command)
        return;
    cmd = command;
    emit cmdChanged();
}

void NavButtonUI::SendInstructions()
{
    if (!cmd.isEmpty())
        SendCommand(cmd);
}

} // namespace Home
