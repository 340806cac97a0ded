// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/Compass.h"

#include "common/NavButton.h"
#include "common/NpcButton.h"
#include "core/JsonRead.h"
#include "core/SendToServer.h"
#include "world/CompassCell.h"

#include <optional>

namespace world {

namespace {

// Maps a room's server messages onto a grid of nine buttons, with a separate panel for the
// remaining exits. setRoomName starts a room by hiding the old exits, the marks and the panel's
// opener; addExits then fills cells by looking up each command in a fixed table, and setOtherExits
// rebuilds the panel's buttons and shows the opener again. The side tells which edge mark lights
// up along with a cell, and is None for the corners.
enum class Side { None, North, South, West, East };

// Cells count by rows from 0 at the north-west, so south, in row 2 and column 1, is 2 * 3 + 1 = 7.
struct Heading
{
    int cell;
    Side side;
};

// The compass exits the grid can show; anything else (plain up and down, diagonals going down)
// has no cell. Exact, case-sensitive commands.
std::optional<Heading> headingOf(const QString &cmd)
{
    struct Entry
    {
        const char16_t *cmd;
        Heading heading;
    };
    // Up and down variants share the plain direction's cell: "northup" and "northdown" both land
    // in cell 1.
    static const Entry table[] = {
        {u"north", {1, Side::North}},     {u"northup", {1, Side::North}},
        {u"northdown", {1, Side::North}}, {u"south", {7, Side::South}},
        {u"southup", {7, Side::South}},   {u"southdown", {7, Side::South}},
        {u"west", {3, Side::West}},       {u"westup", {3, Side::West}},
        {u"westdown", {3, Side::West}},   {u"east", {5, Side::East}},
        {u"eastup", {5, Side::East}},     {u"eastdown", {5, Side::East}},
        {u"northeast", {2, Side::None}},  {u"northeastup", {2, Side::None}},
        {u"northwest", {0, Side::None}},  {u"northwestup", {0, Side::None}},
        {u"southwest", {6, Side::None}},  {u"southwestup", {6, Side::None}},
        {u"southeast", {8, Side::None}},  {u"southeastup", {8, Side::None}},
    };
    for (const Entry &entry : table) {
        if (cmd == QStringView(entry.cmd))
            return entry.heading;
    }
    return std::nullopt;
}

} // namespace

Compass::Compass(ui::Node *page)
    : ui::Component(page)
{}

ui::Button *Compass::cellButton(int cell) const
{
    // The grid's children are the cells in compass order.
    ui::Node *node = cells->child(cell);
    auto *place = node ? node->component<CompassCell>() : nullptr;
    return place ? place->button : nullptr;
}

void Compass::setRoomName(const ServerMessage &message)
{
    const QString name = message.text(QStringLiteral("data"));
    // The centre's button is never hidden by clearExits, so setting its text is enough.
    if (ui::Button *centre = cellButton(CentreCell))
        centre->component<common::NavButton>()->text->setText(name);
    clearExits();
    for (ui::Image *mark : {northMark, southMark, westMark, eastMark})
        mark->hide();
    // A room for which no other exits are sent keeps the opener hidden.
    otherExitsButton->hide();
}

void Compass::addExits(const ServerMessage &message)
{
    const core::json::JsonElement exits = core::json::asArray(message.data());
    // Exits accumulate until the next room name; a later exit in the same cell wins.
    for (const core::json::JsonElement value : exits.items()) {
        const core::json::JsonElement exit = core::json::asObject(value);
        const QString name = core::json::string(exit, "name");
        const QString cmd = core::json::string(exit, "cmd");
        const std::optional<Heading> heading = headingOf(cmd);
        if (!heading)
            continue;
        // The outer cells must have their CompassCell and button by now, as the result is used
        // unchecked.
        ui::Button *button = cellButton(heading->cell);
        auto *nav = button->component<common::NavButton>();
        // Cell buttons are reused from room to room: clearExits hid this one, and it comes back
        // with a new command and label.
        button->show();
        nav->setCommand(cmd);
        nav->text->setText(name);
        // Marks are only switched on here. Given "north" and then "northup", the one north mark is
        // lit and the cell keeps the second command.
        switch (heading->side) {
        case Side::North:
            northMark->show();
            break;
        case Side::South:
            southMark->show();
            break;
        case Side::West:
            westMark->show();
            break;
        case Side::East:
            eastMark->show();
            break;
        case Side::None:
            break;
        }
    }
}

void Compass::setOtherExits(const ServerMessage &message)
{
    // The previous list goes first, even when the new one turns out to be "[]".
    otherExitButtons->destroyChildren();
    const QString data = message.string(QStringLiteral("data"));
    // Only this exact text means "none"; an empty array written otherwise still shows the opener.
    if (data == QLatin1String("[]"))
        return;
    const QJsonArray exits = core::json::parseArray(data);
    for (const QJsonValue &value : exits) {
        const QJsonObject exit = core::json::asObject(value);
        const QString name = core::json::string(exit, QStringLiteral("name"));
        const QString cmd = core::json::string(exit, QStringLiteral("cmd"));
        auto *button = qobject_cast<ui::Button *>(otherExitButtons->create(otherExitTemplate));
        auto *npc = button->component<common::NpcButton>();
        npc->command = cmd;
        npc->text->setText(name);
        // After the button's own send: look at the new room, then close the panel.
        QPointer<Compass> self(this);
        // The guard is tested after the send, so a compass destroyed by then is not touched.
        button->addAction([self, button] {
            sendToServer(button, QStringLiteral("look"));
            if (self)
                self->closeOtherExits();
        });
    }
    otherExitsButton->show();
}

void Compass::clearExits()
{
    for (int cell = 0; cell < cells->childCount(); ++cell) {
        if (cell == CentreCell)
            continue;
        // Hides the cell's children rather than the cell node, because addExits shows only the
        // button again.
        for (ui::Node *child : cells->child(cell)->sceneChildren())
            child->hide();
    }
}

void Compass::openOtherExits()
{
    otherExitsPanel->show();
}

void Compass::closeOtherExits()
{
    // The buttons stay in the hidden panel, so it can be reopened until the next list replaces
    // them.
    otherExitsPanel->hide();
}

} // namespace world
