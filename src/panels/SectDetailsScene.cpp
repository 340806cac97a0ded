/*
 * Builds the sect page from two labels, two button containers and a template for each container.
 * The component is made first and its pointers are filled in here.
 */
#include "panels/SectDetailsScene.h"

#include "common/NpcButtonUI.h"
#include "panels/MartialArtDetailsUi.h"
#include "ui/Container.h"
#include "ui/Label.h"
#include "ui/Node.h"
#include "ui/Template.h"

namespace SectDetailsScene {

void build(ui::Node *page)
{
    auto *details = new MartialArtDetailsUi(page);
    details->_title = page->addChild(new ui::Label);
    details->_info = page->addChild(new ui::Label);
    details->_buttonGroup = page->addChild(new ui::Container(QStringLiteral("actions")));
    details->_buttonNpcGroup = page->addChild(new ui::Container(QStringLiteral("people")));
    // Both templates make the same kind of button, since addButton looks for an NpcButtonUI in
    // either group.
    details->_button = new ui::Template([] { return MainPage::NpcButtonUI::create(); }, page);
    details->_buttonNpc = new ui::Template([] { return MainPage::NpcButtonUI::create(); }, page);
}

} // namespace SectDetailsScene
