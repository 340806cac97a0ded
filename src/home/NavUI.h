#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/Template.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace Home {

// The home page's navigation bar, built once from the server's command list.
class NavUI : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Container *container READ containerNode CONSTANT)

public:
    NavUI(ui::Node *page, ui::Container *container, ui::Template *apportioningUi);

    QPointer<ui::Container> container;
    QPointer<ui::Template> apportioningUi;

    void AddANavigationBar(const ServerMessage &message);

    ui::Container *containerNode() const { return container; }

private:
    void start();
};

} // namespace Home
