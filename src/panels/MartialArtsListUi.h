#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/Template.h"

#include <QtQml/qqmlregistration.h>

// The list of sects: one tappable row per sect, drawn like a task row.
class MartialArtsListUi : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Container *cont MEMBER cont CONSTANT)

public:
    explicit MartialArtsListUi(ui::Node *page);

    ui::Container *cont = nullptr;
    ui::Template *buttonUI = nullptr;

    void AddButton(const ServerMessage &jsonData);
    Q_INVOKABLE void Close();
};
