// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/OccupantList.h"

#include "common/NpcButton.h"
#include "core/JsonRead.h"
#include "core/Logging.h"

#include <climits>

namespace world {

// Turns the server's room messages into a container of buttons, one for each listed occupant up to
// a cap. The adding method records buttons by id, and the removing and fight methods look them up
// there, so a fighter gets a health bar once its occupant has been added. The container and button
// template must be set before occupants arrive. Bars scale with a width that stays 0 until the
// page has started.
OccupantList::OccupantList(ui::Node *page)
    : ui::Component(page)
{
    connect(page, &ui::Node::started, this, [this] {
        barWidth = FullBarWidth;
        emit barWidthChanged();
    });
}

void OccupantList::addOccupants(const ServerMessage &message)
{
    const core::json::JsonElement occupants = core::json::asArray(message.data());
    container->setCapacity(MaxOccupants);
    const qsizetype count = occupants.size();
    qsizetype i = 0;
    for (const core::json::JsonElement value : occupants.items()) {
        if (container->full()) {
            // The rest of the list is reported in one go: if the container is full after 200 of
            // 205 entries, i is 200 and 5 are left out. The count is clamped before it narrows to
            // int.
            container->leaveOut(int(qMin<qsizetype>(count - i, INT_MAX)));
            break;
        }
        ++i;
        const core::json::JsonElement occupant = core::json::asObject(value);
        const QString name = core::json::string(occupant, "name");
        const QString id = core::json::string(occupant, "id");
        auto *button = qobject_cast<ui::Button *>(container->create(buttonTemplate));
        auto *npc = button->component<common::NpcButton>();
        npc->command = QStringLiteral("look ") + id;
        npc->text->setText(name);
        if (!buttonsById.contains(id))
            buttonsById.insert(id, button);
    }
}

void OccupantList::removeOccupant(const ServerMessage &message)
{
    const QString id = message.text(QStringLiteral("data"));
    const auto it = buttonsById.constFind(id);
    if (it == buttonsById.constEnd())
        return;
    // The recorded pointer reads null if the button has already gone; the entry is removed either
    // way.
    if (ui::Button *button = it.value())
        button->destroy();
    buttonsById.remove(id);
}

void OccupantList::clearOccupants()
{
    buttonsById.clear();
    container->destroyChildren();
}

void OccupantList::updateFighters(const ServerMessage &message)
{
    const QJsonArray fighters = message.dataArray();
    for (const QJsonValue &value : fighters) {
        const QJsonObject fighter = core::json::asObject(value);
        // Only the enemy side is drawn here; the player's own values are in the status bars.
        if (core::json::integer(fighter, QStringLiteral("status")) != 1)
            continue;
        const QString id = core::json::string(fighter, QStringLiteral("id"));
        qCDebug(lcFight) << "enemy" << id;
        const int current = core::json::integer(fighter, QStringLiteral("infoHp"));
        const int maximum = core::json::integer(fighter, QStringLiteral("maxHp"));
        // An unknown id and a button destroyed meanwhile both give null here, so one check covers
        // them.
        ui::Button *button = buttonsById.value(id);
        if (!button) {
            // Every enemy should stand in the room; one that does not has no button to draw on.
            qCDebug(lcFight) << "enemy" << id << "has no occupant button";
            continue;
        }
        ui::Image *bar = button->component<common::NpcButton>()->healthBar;
        bar->show();
        // Not clamped: more than the maximum draws past the full width, a negative value below 0.
        const float fill = current != 0 && maximum != 0 ? float(current) / float(maximum) : 0.0f;
        // With 50 of 200 points and the full width of 247, the bar is 61.75 wide.
        bar->setWidth(fill * barWidth);
    }
}

} // namespace world
