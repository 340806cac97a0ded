/*
 * Shows a room's name and exits from three server messages. SetMapName writes the centre label and
 * hides the compass exits, side marks and panel opener; UpdateMapExport looks up each exit's
 * command in the heading table and shows the button of that cell; UpdateOtherExports rebuilds the
 * list in the separate panel and shows its opener. A room's name has to be handled before its
 * exits, since it hides whatever exits are showing.
 */
#include "world/MapData.h"

#include "common/NavButtonUI.h"
#include "common/NpcButtonUI.h"
#include "core/JsonRead.h"
#include "core/SendCommand.h"
#include "world/CompassCell.h"

#include <optional>

namespace MainPage {

namespace {

// None is for the diagonals, which have a cell but no side mark.
enum class Side { None, North, South, West, East };

// Cells are numbered from 0 by rows of three, so southeast, in row 2 and column 2, is 2 * 3 + 2 =
// 8.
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
    // The up and down forms share the cell of their plain direction: northup lands in cell 1 like
    // north. southeastdown is not listed and gives nullopt.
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

MapData::MapData(ui::Node *page)
    : ui::Component(page)
{}

ui::Button *MapData::cellButton(int cell) const
{
    // The grid's children are the cells in compass order.
    ui::Node *node = mapGroup->child(cell);
    // A missing child and a child without a CompassCell both end in null.
    auto *place = node ? node->component<CompassCell>() : nullptr;
    return place ? place->button : nullptr;
}

void MapData::SetMapName(const ServerMessage &message)
{
    const QString name = message.text(QStringLiteral("data"));
    if (ui::Button *centre = cellButton(CentreCell))
        centre->component<Home::NavButtonUI>()->text->setText(name);
    // Skips the centre cell, so the name just written stays visible.
    CleanUpMapButton();
    for (ui::Image *mark : {SImage, XImage, ZImage, YImage})
        mark->hide();
    // UpdateOtherExports shows it again when the new room has exits to list.
    otherExitsButton->hide();
}

void MapData::UpdateMapExport(const ServerMessage &message)
{
    const QJsonArray exits = message.dataArray();
    // Exits accumulate until the next room name; a later exit in the same cell wins.
    for (const QJsonValue &value : exits) {
        const QJsonObject exit = core::json::asObject(value);
        const QString name = core::json::string(exit, QStringLiteral("name"));
        const QString cmd = core::json::string(exit, QStringLiteral("cmd"));
        const std::optional<Heading> heading = headingOf(cmd);
        if (!heading)
            continue;
        ui::Button *button = cellButton(heading->cell);
        auto *nav = button->component<Home::NavButtonUI>();
        // Undoes the hiding done by CleanUpMapButton; the nine buttons are reused from room to
        // room.
        button->show();
        nav->setCmd(cmd);
        nav->text->setText(name);
        // Marks are only switched on here; SetMapName is what hides them again.
        switch (heading->side) {
        case Side::North:
            SImage->show();
            break;
        case Side::South:
            XImage->show();
            break;
        case Side::West:
            ZImage->show();
            break;
        case Side::East:
            YImage->show();
            break;
        case Side::None:
            break;
        }
    }
}

void MapData::UpdateOtherExports(const ServerMessage &message)
{
    // Unlike the compass exits, these replace the previous list, and emptying comes before the
    // "[]" check so that a room without such exits keeps no old buttons.
    outButtonGroup->destroyChildren();
    const QString data = message.string(QStringLiteral("data"));
    // Only this exact text means "none"; an empty array written otherwise still shows the opener.
    if (data == QLatin1String("[]"))
        return;
    const QJsonArray exits = core::json::parseArray(data);
    for (const QJsonValue &value : exits) {
        const QJsonObject exit = core::json::asObject(value);
        const QString name = core::json::string(exit, QStringLiteral("name"));
        const QString cmd = core::json::string(exit, QStringLiteral("cmd"));
        auto *button = qobject_cast<ui::Button *>(outButtonGroup->create(outButton));
        auto *npc = button->component<NpcButtonUI>();
        npc->cmd = cmd;
        npc->text->setText(name);
        // After the button's own send: look at the new room, then close the panel.
        QPointer<MapData> self(this);
        // Tested after the send, so the panel is closed only if this component still exists by
        // then.
        button->addAction([self] {
            SendCommand(QStringLiteral("look"));
            if (self)
                self->OutClose();
        });
    }
    otherExitsButton->show();
}

void MapData::CleanUpMapButton()
{
    // Hides what is inside the cells and leaves the cells themselves shown, so showing a button is
    // enough to bring an exit back.
    for (int cell = 0; cell < mapGroup->childCount(); ++cell) {
        if (cell == CentreCell)
            continue;
        for (ui::Node *child : mapGroup->child(cell)->sceneChildren())
            child->hide();
    }
}

void MapData::OpenOtherPanel()
{
    otherEventPopupPages->show();
}

void MapData::OutClose()
{
    otherEventPopupPages->hide();
}

} // namespace MainPage
