#include "panels/TaskScene.h"

#include "panels/TaskUI.h"
#include "ui/Node.h"

namespace TaskScene {

void build(ui::Node *page)
{
    new Task::TaskUI(page);
}

} // namespace TaskScene
