#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/Label.h"
#include "ui/Template.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

// One sect's details: its name and description, its action buttons and its people.
class MartialArtDetailsUi : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Label *title READ titleLabel CONSTANT)
    Q_PROPERTY(ui::Container *actions READ actions CONSTANT)
    Q_PROPERTY(ui::Container *people READ people CONSTANT)
    Q_PROPERTY(ui::Label *info READ infoLabel CONSTANT)

public:
    explicit MartialArtDetailsUi(ui::Node *page);

    QPointer<ui::Label> _title;
    ui::Template *_button = nullptr;
    QPointer<ui::Container> _buttonGroup;
    ui::Template *_buttonNpc = nullptr;
    QPointer<ui::Container> _buttonNpcGroup;
    QPointer<ui::Label> _info;

    void UpdatePageInformation(const ServerMessage &jsonData);
    Q_INVOKABLE void Close();

    ui::Label *titleLabel() const { return _title; }
    ui::Container *actions() const { return _buttonGroup; }
    ui::Container *people() const { return _buttonNpcGroup; }
    ui::Label *infoLabel() const { return _info; }
};
