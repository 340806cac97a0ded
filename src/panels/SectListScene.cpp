/*
 * Builds the sect list page from a container and a template that makes task rows, the kind
 * AddButton expects.
 */
#include "panels/SectListScene.h"

#include "panels/MartialArtsListUi.h"
#include "panels/TaskItemUI.h"
#include "ui/Container.h"
#include "ui/Node.h"
#include "ui/Template.h"

namespace SectListScene {

void build(ui::Node *page)
{
    auto *sects = new MartialArtsListUi(page);
    sects->cont = page->addChild(new ui::Container);
    sects->buttonUI = new ui::Template([] { return Task::TaskItemUI::create(); }, page);
}

} // namespace SectListScene
