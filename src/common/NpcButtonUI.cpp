/*
 * Builds a list button with an additional image and wires its tap to send the current cmd.
 */
#include "common/NpcButtonUI.h"

#include "core/SendCommand.h"

namespace MainPage {

// The image defaults to null, so _Image is only certain to exist on buttons from create().
NpcButtonUI::NpcButtonUI(ui::Button *button, ui::Image *image)
    : ui::Component(button)
    , text(button->label())
    , _Image(image)
{
    button->setAction([this] { SendInstructions(); });
}

ui::Button *NpcButtonUI::create()
{
    auto *button = new ui::Button;
    auto *bar = button->addChild(new ui::Image(0, ui::Visibility::Hidden));
    new NpcButtonUI(button, bar);
    return button;
}

void NpcButtonUI::SendInstructions()
{
    SendCommand(cmd);
}

} // namespace MainPage
