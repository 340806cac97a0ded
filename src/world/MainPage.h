#pragma once

#include "ui/Component.h"
#include "ui/Label.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace MainPage {

// The room view's description.
class MainPage : public ui::Component
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RoomDescription)
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Label *mapDescription READ mapDescriptionLabel CONSTANT)

public:
    explicit MainPage(ui::Node *roomView);

    QPointer<ui::Label> mapDescription;

    ui::Label *mapDescriptionLabel() const { return mapDescription; }
};

} // namespace MainPage
