#pragma once

#include "ui/Component.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace Home {

// The top bar. buttonGroup holds the controls shown while the player is out in the world.
class Ding : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Node *buttonGroup READ buttonGroupNode CONSTANT)

public:
    explicit Ding(ui::Node *topBar);

    QPointer<ui::Node> buttonGroup;

    Q_INVOKABLE void OpenTheSettingsPage();

    ui::Node *buttonGroupNode() const { return buttonGroup; }
};

} // namespace Home
