#include "panels/AttScene.h"

#include "panels/AttUI.h"
#include "ui/Node.h"

namespace AttScene {

void build(ui::Node *page)
{
    new Att::AttUI(page);
}

} // namespace AttScene
