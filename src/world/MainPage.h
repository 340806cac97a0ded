/*
 * Publishes a label pointer to QML as a constant property; there is no change signal, so it must
 * be set before QML first reads it.
 */
#pragma once

#include "ui/Component.h"
#include "ui/Label.h"

#include <QtQml/qqmlregistration.h>

namespace MainPage {

// The room view's description.
class MainPage : public ui::Component
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RoomDescription)
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Label *mapDescription MEMBER mapDescription CONSTANT)

public:
    explicit MainPage(ui::Node *roomView);

    ui::Label *mapDescription = nullptr;
};

} // namespace MainPage
