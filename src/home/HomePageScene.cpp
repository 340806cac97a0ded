#include "home/HomePageScene.h"

#include "home/CharacterAttributePanel.h"
#include "home/NavUI.h"
#include "ui/Node.h"

namespace HomePageScene {

void build(ui::Node *page)
{
    new Home::NavUI(page);
    new Home::CharacterAttributePanel(page);
}

} // namespace HomePageScene
