#include "panels/SectListScene.h"

#include "panels/MartialArtsListUi.h"
#include "ui/Node.h"

namespace SectListScene {

void build(ui::Node *page)
{
    new MartialArtsListUi(page);
}

} // namespace SectListScene
