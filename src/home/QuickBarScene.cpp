// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/QuickBarScene.h"

#include "core/Seams.h"
#include "home/CommandRunner.h"
#include "home/QuickBar.h"
#include "home/QuickBarStore.h"
#include "home/QuickButton.h"
#include "ui/Template.h"

#include <QDir>

namespace QuickBarScene {

// Builds the quick bar's nodes under the page and hands the QuickBar component pointers to those
// it works with. The component comes first because the nodes are stored in its fields and the
// actions capture it; each action then only calls back into the bar or its runner. The button
// container and the editor start hidden.
void build(ui::Node *page, const core::Seams &seams)
{
    // An empty folder has to stay an empty path, which QuickBarStore takes as memory only; QDir on
    // an empty string means the working directory and would put the file there.
    const QString path = seams.dataFolder.isEmpty()
                             ? QString()
                             : QDir(seams.dataFolder).filePath(home::QuickBarStore::FileName);
    auto *bar = new home::QuickBar(page, path);
    ui::Node *root = page->addChild(new ui::Node(QStringLiteral("quickBar")));
    bar->buttons =
        root->addChild(new ui::Container(QStringLiteral("quickButtons"), ui::Visibility::Hidden));
    bar->buttonTemplate = new ui::Template([] { return home::QuickButton::create(); }, bar);
    bar->stopButton = root->addChild(new ui::Button(QStringLiteral("停止")));
    // The runner is looked up at the tap, not while the scene is built.
    bar->stopButton->setAction([bar] { bar->runner->stop(); });

    bar->editor =
        root->addChild(new ui::Node(QStringLiteral("quickEditor"), ui::Visibility::Hidden));
    bar->editorTitle = bar->editor->addChild(new ui::Label(QStringLiteral("加入快捷栏")));
    bar->nameField = bar->editor->addChild(new ui::InputField);
    bar->commandsField = bar->editor->addChild(new ui::InputField);
    bar->editorError = bar->editor->addChild(new ui::Label(QString(), ui::Visibility::Hidden));
    bar->saveButton = bar->editor->addChild(new ui::Button(QStringLiteral("保存")));
    bar->saveButton->setAction([bar] { bar->save(); });
    bar->cancelButton = bar->editor->addChild(new ui::Button(QStringLiteral("取消")));
    bar->cancelButton->setAction([bar] { bar->cancel(); });
}

} // namespace QuickBarScene
