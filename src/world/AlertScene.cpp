// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/AlertScene.h"

#include "common/NpcButton.h"
#include "ui/Button.h"
#include "ui/Container.h"
#include "ui/InputField.h"
#include "ui/Label.h"
#include "ui/Node.h"
#include "ui/Template.h"
#include "world/AlertDialog.h"

namespace AlertScene {

// Assembles the alert dialog's nodes under the given page and hands each part to the AlertDialog
// component. The input and its confirm button sit inside inputGroup, so hiding that group takes
// both away, while the close button hangs on the page itself and does not depend on it.
void build(ui::Node *page)
{
    auto *alert = new world::AlertDialog(page);
    alert->text = page->addChild(new ui::Label);
    alert->choiceGroup = page->addChild(new ui::Container(QStringLiteral("alertChoices")));
    alert->choiceTemplate = new ui::Template([] { return common::NpcButton::create(); }, alert);

    alert->inputGroup = page->addChild(new ui::Node(QStringLiteral("alertInput")));
    alert->input = alert->inputGroup->addChild(new ui::InputField);
    alert->confirmButton = alert->inputGroup->addChild(new ui::Button(QStringLiteral("确定")));
    // The action holds a raw pointer, so the component must outlive its buttons' use.
    alert->confirmButton->setAction([alert] { alert->confirm(); });

    alert->closeButton = page->addChild(new ui::Button(QStringLiteral("关闭")));
    alert->closeButton->setAction([alert] { alert->close(); });
}

} // namespace AlertScene
