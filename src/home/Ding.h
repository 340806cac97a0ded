#pragma once

#include "ui/Component.h"
#include "ui/Node.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace Home {

// The top bar: the back action, the room view's panel switch and the settings opener.
// buttonGroup holds the controls shown while the player is out in the world.
class Ding : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Node *buttonGroup READ buttonGroupNode CONSTANT)

public:
    explicit Ding(ui::Node *topBar);

    QPointer<ui::Node> buttonGroup;

    // The back action: the first shown page in a fixed order decides what happens.
    Q_INVOKABLE void Backtrack();
    Q_INVOKABLE void SwitchPanel();
    Q_INVOKABLE void OpenTheSettingsPage();

    ui::Node *buttonGroupNode() const { return buttonGroup; }
};

} // namespace Home
