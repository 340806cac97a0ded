#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/Template.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace Fight {

// The room view's two button panels: the movement panel, and the combat skill panel that takes
// its place during an inline fight.
class BattleButtonPanel : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Node *buttonPanel READ skillPanel CONSTANT)
    Q_PROPERTY(ui::Node *mobileButtonPanel READ movementPanel CONSTANT)
    Q_PROPERTY(ui::Container *buttonGroup READ skillGroup CONSTANT)

public:
    explicit BattleButtonPanel(ui::Node *page);

    QPointer<ui::Node> buttonPanel;
    QPointer<ui::Node> mobileButtonPanel;
    QPointer<ui::Container> buttonGroup;
    ui::Template *buttonUI = nullptr;

    void AddButton(const ServerMessage &message);
    void SwitchToSkillPanel();
    void SwitchToMobilePage();
    // Flips each panel on its own, so two shown panels both hide.
    Q_INVOKABLE void SwitchPanel();

    ui::Node *skillPanel() const { return buttonPanel; }
    ui::Node *movementPanel() const { return mobileButtonPanel; }
    ui::Container *skillGroup() const { return buttonGroup; }
};

} // namespace Fight
