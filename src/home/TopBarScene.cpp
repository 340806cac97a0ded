/*
 * Creates the top bar's component and its hidden button group, with a switch button that calls
 * back into the component.
 */
#include "home/TopBarScene.h"

#include "home/Ding.h"
#include "ui/Button.h"
#include "ui/Node.h"

namespace TopBarScene {

void build(ui::Node *page)
{
    auto *ding = new Home::Ding(page);
    ding->buttonGroup =
        page->addChild(new ui::Node(QStringLiteral("worldButtons"), ui::Visibility::Hidden));
    auto *switchPanel = ding->buttonGroup->addChild(new ui::Button(QStringLiteral("切换")));
    // The lambda holds a bare pointer, so the component must outlive any tap.
    switchPanel->setAction([ding] { ding->SwitchPanel(); });
}

} // namespace TopBarScene
