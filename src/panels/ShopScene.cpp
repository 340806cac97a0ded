#include "panels/ShopScene.h"

#include "panels/ShopUI.h"
#include "ui/Node.h"

namespace ShopScene {

void build(ui::Node *page)
{
    new Shop::ShopUI(page);
}

} // namespace ShopScene
