/*
 * Builds the tabs and the three bodies of the character panel, and stores them in the component's
 * public pointers. The component is made first with those pointers null; it uses them when the
 * page starts and when messages arrive, so they must all be set before then. Only the attribute
 * body starts visible, in line with the first tab.
 */
#include "panels/AttScene.h"

#include "common/NpcButtonUI.h"
#include "common/TabStrip.h"
#include "panels/AttUI.h"
#include "panels/PropertyComponentUI.h"
#include "panels/WeaponComponentUi.h"
#include "ui/Container.h"
#include "ui/Label.h"
#include "ui/Node.h"
#include "ui/Template.h"

namespace AttScene {

void build(ui::Node *page)
{
    auto *att = new Att::AttUI(page);

    // The tabs, in the order the handler counts them: attributes, bag, equipment.
    att->tooglesGroup = page->addChild(new ui::Node(QStringLiteral("tabs")));
    // The bag must stay second: BagTab and SetBirthAddress both fix it at index 1, and any index
    // above that shows the equipment.
    TabStrip::addTabs(att->tooglesGroup,
                      {QStringLiteral("属性"), QStringLiteral("背包"), QStringLiteral("装备")});

    att->propertiesPanel = page->addChild(new ui::Node(QStringLiteral("propertiesPanel")));
    att->propertyContainer = att->propertiesPanel->addChild(new ui::Container);
    att->propertyComponent = new ui::Template(&Att::PropertyComponentUI::create, page);

    att->backpackPanel =
        page->addChild(new ui::Node(QStringLiteral("backpackPanel"), ui::Visibility::Hidden));
    att->_money = att->backpackPanel->addChild(new ui::Label);
    att->_contItem = att->backpackPanel->addChild(new ui::Container);
    // Holds a maker, not a button: showBag uses it for the rows that the bag still lacks.
    att->itemButton = new ui::Template([] { return MainPage::NpcButtonUI::create(); }, page);

    att->equipmentPanel =
        page->addChild(new ui::Node(QStringLiteral("equipmentPanel"), ui::Visibility::Hidden));
    att->weaponText = att->equipmentPanel->addChild(new ui::Label);
    att->_itemgGroup = att->equipmentPanel->addChild(new ui::Container);
    att->_itemg = new ui::Template([] { return Att::WeaponComponentUi::create(); }, page);
}

} // namespace AttScene
