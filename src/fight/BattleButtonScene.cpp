#include "fight/BattleButtonScene.h"

#include "common/NavButtonUI.h"
#include "fight/BattleButtonPanel.h"
#include "ui/Container.h"
#include "ui/Node.h"
#include "ui/Template.h"

namespace BattleButtonScene {

void build(ui::Node *page)
{
    auto *panel = new Fight::BattleButtonPanel(page);
    // The room's movement panel; a page without one gets an empty one, so switching still works.
    panel->mobileButtonPanel = page->findByKind(QStringLiteral("movementPanel"));
    if (!panel->mobileButtonPanel)
        panel->mobileButtonPanel = page->addChild(new ui::Node(QStringLiteral("movementPanel")));
    // Movement shows until the first fight starts.
    panel->buttonPanel =
        page->addChild(new ui::Node(QStringLiteral("skillPanel"), ui::Visibility::Hidden));
    panel->buttonGroup = panel->buttonPanel->addChild(new ui::Container);
    panel->buttonUI = new ui::Template([] { return Home::NavButtonUI::create(); }, panel);
}

} // namespace BattleButtonScene
