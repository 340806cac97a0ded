#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/Template.h"

#include <QtQml/qqmlregistration.h>

namespace Fight {

// The room view's two button panels: the movement panel, and the combat skill panel that takes
// its place during an inline fight.
class BattleButtonPanel : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Node *buttonPanel MEMBER buttonPanel CONSTANT)
    Q_PROPERTY(ui::Node *mobileButtonPanel MEMBER mobileButtonPanel CONSTANT)
    Q_PROPERTY(ui::Container *buttonGroup MEMBER buttonGroup CONSTANT)

public:
    explicit BattleButtonPanel(ui::Node *page);

    ui::Node *buttonPanel = nullptr;
    ui::Node *mobileButtonPanel = nullptr;
    ui::Container *buttonGroup = nullptr;
    ui::Template *buttonUI = nullptr;

    void AddButton(const ServerMessage &message);
    void SwitchToSkillPanel();
    void SwitchToMobilePage();
    // Flips each panel on its own, so two shown panels both hide.
    Q_INVOKABLE void SwitchPanel();
};

} // namespace Fight
