/*
 * Hands the room view to the component base; the label is set separately.
 */
#include "world/MainPage.h"

namespace MainPage {

MainPage::MainPage(ui::Node *roomView)
    : ui::Component(roomView)
{}

} // namespace MainPage
