// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ServerMessage.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/Label.h"
#include "ui/Template.h"

#include <QtQml/qqmlregistration.h>

// One sect's details: its name and description, its action buttons and its people.
class SectDetailsPage : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Label *title MEMBER title CONSTANT)
    Q_PROPERTY(ui::Container *actions MEMBER actions CONSTANT)
    Q_PROPERTY(ui::Container *people MEMBER people CONSTANT)
    Q_PROPERTY(ui::Label *info MEMBER info CONSTANT)

public:
    // Leaves the pointers below null; SectDetailsScene::build sets them, which must happen before
    // showSect runs.
    explicit SectDetailsPage(ui::Node *page);

    ui::Label *title = nullptr;
    ui::Template *actionButtonTemplate = nullptr;
    ui::Container *actions = nullptr;
    ui::Template *npcButtonTemplate = nullptr;
    ui::Container *people = nullptr;
    ui::Label *info = nullptr;

    // Replaces the previous sect's buttons and people. Throws MalformedMessage when the message
    // has no buttons or no npcs, by which time part of the page is already filled.
    void showSect(const ServerMessage &jsonData);
    // Does nothing when there is no home interface.
    Q_INVOKABLE void close();
};
