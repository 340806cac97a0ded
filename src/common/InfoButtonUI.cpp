/*
 * Wires a button so that a tap sends whatever cmd holds at that moment, because the action
 * captures the component, not the text.
 */
#include "common/InfoButtonUI.h"

#include "core/SendCommand.h"

namespace Home {

InfoButtonUI::InfoButtonUI(ui::Button *button)
    : ui::Component(button)
    , nameText(button->label())
{
    button->setAction([this] { Onclick(); });
}

ui::Button *InfoButtonUI::create()
{
    auto *button = new ui::Button;
    new InfoButtonUI(button);
    return button;
}

void InfoButtonUI::Onclick()
{
    SendCommand(cmd);
}

} // namespace Home
