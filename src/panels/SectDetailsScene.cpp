#include "panels/SectDetailsScene.h"

#include "panels/MartialArtDetailsUi.h"
#include "ui/Node.h"

namespace SectDetailsScene {

void build(ui::Node *page)
{
    new MartialArtDetailsUi(page);
}

} // namespace SectDetailsScene
