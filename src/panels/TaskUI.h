#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/Template.h"

#include <QtQml/qqmlregistration.h>

namespace Task {

// The task panel: the server's list of tasks, one tappable row each.
class TaskUI : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Container *cont MEMBER cont CONSTANT)

public:
    explicit TaskUI(ui::Node *page);

    ui::Container *cont = nullptr;
    ui::Template *buttonUI = nullptr;

    void AddButton(const ServerMessage &jsonData);
    Q_INVOKABLE void Close();
};

} // namespace Task
