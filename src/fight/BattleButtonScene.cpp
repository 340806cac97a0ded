#include "fight/BattleButtonScene.h"

#include "fight/BattleButtonPanel.h"
#include "ui/Node.h"

namespace BattleButtonScene {

void build(ui::Node *page)
{
    new Fight::BattleButtonPanel(page);
}

} // namespace BattleButtonScene
