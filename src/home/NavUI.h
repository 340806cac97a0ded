#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/Template.h"

#include <QtQml/qqmlregistration.h>

namespace Home {

// The home page's navigation bar, built once from the server's command list.
class NavUI : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Container *container MEMBER container CONSTANT)

public:
    NavUI(ui::Node *page, ui::Container *container, ui::Template *apportioningUi);

    ui::Container *container = nullptr;
    ui::Template *apportioningUi = nullptr;

    void AddANavigationBar(const ServerMessage &message);

private:
    void start();
};

} // namespace Home
