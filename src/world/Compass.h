// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ServerMessage.h"
#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Template.h"

#include <QtQml/qqmlregistration.h>

namespace world {

// The room's name and its exits: a three-by-three compass grid with the name in the centre cell,
// four side marks, and a panel for the exits that are no compass direction.
class Compass : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Container *cells MEMBER cells CONSTANT FINAL)
    Q_PROPERTY(ui::Image *northMark MEMBER northMark CONSTANT FINAL)
    Q_PROPERTY(ui::Image *southMark MEMBER southMark CONSTANT FINAL)
    Q_PROPERTY(ui::Image *westMark MEMBER westMark CONSTANT FINAL)
    Q_PROPERTY(ui::Image *eastMark MEMBER eastMark CONSTANT FINAL)
    Q_PROPERTY(ui::Button *otherExitsButton MEMBER otherExitsButton CONSTANT FINAL)
    Q_PROPERTY(ui::Node *otherExitsPanel MEMBER otherExitsPanel CONSTANT FINAL)
    Q_PROPERTY(ui::Label *otherExitsTitle MEMBER otherExitsTitle CONSTANT FINAL)
    Q_PROPERTY(ui::Container *otherExitButtons MEMBER otherExitButtons CONSTANT FINAL)
    Q_PROPERTY(ui::Button *otherExitsCloseButton MEMBER otherExitsCloseButton CONSTANT FINAL)

public:
    // The cell that holds the room name.
    static constexpr int CentreCell = 4;

    explicit Compass(ui::Node *page);

    // Nine cells, north-west to south-east by rows, each with its CompassCell.
    ui::Container *cells = nullptr;
    ui::Image *northMark = nullptr;
    ui::Image *southMark = nullptr;
    ui::Image *westMark = nullptr;
    ui::Image *eastMark = nullptr;
    ui::Button *otherExitsButton = nullptr;
    ui::Node *otherExitsPanel = nullptr;
    ui::Label *otherExitsTitle = nullptr;
    ui::Container *otherExitButtons = nullptr;
    ui::Template *otherExitTemplate = nullptr;
    // The close control of otherExitsPanel.
    ui::Button *otherExitsCloseButton = nullptr;

    void setRoomName(const ServerMessage &message);
    void addExits(const ServerMessage &message);
    void setOtherExits(const ServerMessage &message);
    void clearExits();
    Q_INVOKABLE void openOtherExits();
    Q_INVOKABLE void closeOtherExits();

    // The button of a cell (0..8), or null.
    ui::Button *cellButton(int cell) const;
};

} // namespace world
