#include "home/TopBarScene.h"

#include "home/Ding.h"
#include "ui/Node.h"

namespace TopBarScene {

void build(ui::Node *page)
{
    auto *ding = new Home::Ding(page);
    ding->buttonGroup = page->addChild(new ui::Node(QStringLiteral("worldButtons"), false));
}

} // namespace TopBarScene
