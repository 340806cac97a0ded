// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Seams.h"
#include "ui/Button.h"
#include "ui/Component.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace settings {

class AliasSettings;
class MentionSettings;

// The settings page: the combat layout choice and the ways to the script store, the forum and
// the real-name page.
class SettingsPanel : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Button *battlePagesButton MEMBER battlePagesButton CONSTANT)
    Q_PROPERTY(ui::Button *scriptsButton MEMBER scriptsButton CONSTANT)
    Q_PROPERTY(ui::Button *forumButton MEMBER forumButton CONSTANT)
    Q_PROPERTY(ui::Button *cardButton MEMBER cardButton CONSTANT)
    Q_PROPERTY(settings::AliasSettings *aliasSettings MEMBER aliasSettings CONSTANT)
    Q_PROPERTY(settings::MentionSettings *mentionSettings MEMBER mentionSettings CONSTANT)
    Q_MOC_INCLUDE("settings/AliasSettings.h")
    Q_MOC_INCLUDE("settings/MentionSettings.h")
    Q_PROPERTY(ui::Label *cardStatus MEMBER cardStatus CONSTANT)
    Q_MOC_INCLUDE("ui/Label.h")

public:
    SettingsPanel(ui::Node *page, const core::Seams &seams);

    // The page's buttons, set by the scene builder. The layout button's first child is the
    // label that names what a press does.
    ui::Button *battlePagesButton = nullptr;
    ui::Button *scriptsButton = nullptr;
    ui::Button *forumButton = nullptr;
    ui::Button *cardButton = nullptr;
    // The aliases of the command line, a component of the same page.
    AliasSettings *aliasSettings = nullptr;
    // The player's words and the switch of system notifications.
    MentionSettings *mentionSettings = nullptr;
    // Shown once the real-name check has been passed.
    ui::Label *cardStatus = nullptr;

    Q_INVOKABLE void toggleBattlePages();
    Q_INVOKABLE void openScriptStore();
    Q_INVOKABLE void openForum();
    Q_INVOKABLE void openCard();

private:
    void start();
    void setLabel(const QString &text);
    // Closes this page; the component goes with it.
    void closePage();

    core::Seams m_seams;
};

} // namespace settings
