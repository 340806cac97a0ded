#include "world/AlertScene.h"

#include "ui/Node.h"
#include "world/AlertUI.h"

namespace AlertScene {

void build(ui::Node *page)
{
    new MainPage::AlertUI(page);
}

} // namespace AlertScene
