/*
 * Holds the sect page's nodes and templates as plain pointers and shows four of them to QML. They
 * start null and are filled in after construction, so they must be set before the first update.
 */
#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/Label.h"
#include "ui/Template.h"

#include <QtQml/qqmlregistration.h>

// One sect's details: its name and description, its action buttons and its people.
class MartialArtDetailsUi : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Label *title MEMBER _title CONSTANT)
    Q_PROPERTY(ui::Container *actions MEMBER _buttonGroup CONSTANT)
    Q_PROPERTY(ui::Container *people MEMBER _buttonNpcGroup CONSTANT)
    Q_PROPERTY(ui::Label *info MEMBER _info CONSTANT)

public:
    explicit MartialArtDetailsUi(ui::Node *page);

    // The properties are constant and have no change signal, so QML would not notice a pointer
    // replaced later.
    ui::Label *_title = nullptr;
    ui::Template *_button = nullptr;
    ui::Container *_buttonGroup = nullptr;
    ui::Template *_buttonNpc = nullptr;
    ui::Container *_buttonNpcGroup = nullptr;
    ui::Label *_info = nullptr;

    // Throws core::MalformedMessage when the actions or the people are absent.
    void UpdatePageInformation(const ServerMessage &jsonData);
    Q_INVOKABLE void Close();
};
