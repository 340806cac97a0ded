/*
 * Assembles the alert dialog under the given page: it creates the AlertUI component, fills its
 * node pointers and wires the confirm and close buttons to its methods. AlertUI uses those
 * pointers directly when a message arrives, so build has to finish before the first alert is
 * handled.
 */
#include "world/AlertScene.h"

#include "common/NpcButtonUI.h"
#include "ui/Button.h"
#include "ui/Container.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/Node.h"
#include "ui/Template.h"
#include "world/AlertUI.h"

namespace AlertScene {

void build(ui::Node *page)
{
    auto *alert = new MainPage::AlertUI(page);
    alert->_text = page->addChild(new ui::Label);
    alert->buttonGroup = page->addChild(new ui::Container(QStringLiteral("alertChoices")));
    alert->_button = new ui::Template([] { return MainPage::NpcButtonUI::create(); }, alert);

    alert->inputGroup = page->addChild(new ui::Node(QStringLiteral("alertInput")));
    alert->_input = alert->inputGroup->addChild(new ui::InputField);
    alert->_confirm = alert->inputGroup->addChild(new ui::Button(QStringLiteral("确定")));
    alert->_confirm->setAction([alert] { alert->OnClick(); });

    alert->_close = page->addChild(new ui::Button(QStringLiteral("关闭")));
    alert->_close->setAction([alert] { alert->Close(); });
}

} // namespace AlertScene
