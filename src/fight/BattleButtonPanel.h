// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/Template.h"

#include <QtQml/qqmlregistration.h>

namespace fight {

// The room view's two button panels: the movement panel, and the combat skill panel that takes
// its place during an inline fight.
class BattleButtonPanel : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Node *skillPanel MEMBER skillPanel CONSTANT)
    Q_PROPERTY(ui::Node *movementPanel MEMBER movementPanel CONSTANT)
    Q_PROPERTY(ui::Container *buttonGroup MEMBER buttonGroup CONSTANT)

public:
    explicit BattleButtonPanel(ui::Node *page);

    ui::Node *skillPanel = nullptr;
    ui::Node *movementPanel = nullptr;
    ui::Container *buttonGroup = nullptr;
    ui::Template *buttonTemplate = nullptr;

    void showSkills(const ServerMessage &message);
    void showSkillPanel();
    void showMovementPanel();
    // Flips each panel on its own, so two shown panels both hide.
    Q_INVOKABLE void togglePanels();
};

} // namespace fight
