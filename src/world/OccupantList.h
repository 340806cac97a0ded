// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ServerMessage.h"
#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/Container.h"
#include "ui/Template.h"

#include <QHash>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace world {

// The people and things present in the room, one button each, recorded by occupant id so that
// "remove" and the inline fight's health bars find them again.
class OccupantList : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the scene")
    Q_PROPERTY(ui::Container *container MEMBER container CONSTANT)
    Q_PROPERTY(float barWidth READ fullWidth NOTIFY barWidthChanged)

public:
    // The full width of an occupant's bar, in layout units.
    static constexpr float FullBarWidth = 247;
    // Occupants kept and shown at once; a room with more says how many are left out.
    static constexpr int MaxOccupants = 200;

    explicit OccupantList(ui::Node *page);

    ui::Container *container = nullptr;
    ui::Template *buttonTemplate = nullptr;
    float barWidth = 0;
    // Only the first button of an id is recorded; later ones with the same id are not.
    QHash<QString, QPointer<ui::Button>> buttonsById;

    void addOccupants(const ServerMessage &message);
    void removeOccupant(const ServerMessage &message);
    void clearOccupants();
    // The inline fight: a health bar on the occupant button of every enemy.
    void updateFighters(const ServerMessage &message);
    float fullWidth() const { return barWidth; }

signals:
    void barWidthChanged();
};

} // namespace world
