/*
 * Gives the page a TaskUI, the container for its rows and the template that makes a row for each
 * task.
 */
#include "panels/TaskScene.h"

#include "panels/TaskItemUI.h"
#include "panels/TaskUI.h"
#include "ui/Container.h"
#include "ui/Node.h"
#include "ui/Template.h"

namespace TaskScene {

void build(ui::Node *page)
{
    auto *tasks = new Task::TaskUI(page);
    tasks->cont = page->addChild(new ui::Container);
    tasks->buttonUI = new ui::Template([] { return Task::TaskItemUI::create(); }, page);
}

} // namespace TaskScene
