// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorldMap.h"

#include "Game.h"
#include "Messages.h"
#include "Progress.h"
#include "Session.h"

#include <QJsonArray>
#include <QJsonObject>

namespace demo {

namespace {

// The picture kinds of the client's map: 0 open ground, 2 to 6 roads, 7 water, 8 hills, 9 woods.
int pictureKind(QChar cell)
{
    // A character's position in this string is its kind, so the order must not change: '-' is at 2
    // and gives 2, '*' is at 9 and gives 9. A character not found gives -1 and falls back to 0.
    static const QString kinds = QStringLiteral(". -|\\/+~^*");
    const qsizetype at = kinds.indexOf(cell);
    return at <= 0 ? 0 : int(at);
}

} // namespace

// Flattens the grid into one array, row after row, with no mark between rows, so a cell's position
// alone tells where it belongs.
QString WorldMap::message(Game &game, const Session &p)
{
    const World &world = game.world();
    QJsonArray cells;
    for (const QString &row : world.mapRows()) {
        for (const QChar c : row) {
            // Places are looked up first; only a character that stands for no room is drawn as a
            // picture.
            const QString room = world.placeAt(c);
            if (room.isEmpty()) {
                cells.append(QJsonObject{{QLatin1String("status"), pictureKind(c)},
                                         {QLatin1String("name"), QString()},
                                         {QLatin1String("cmd"), QString()}});
                continue;
            }
            // Where the player stands is marked; places not yet visited are named all the same.
            QString name = world.room(room)->name;
            if (room == p.room)
                name = QStringLiteral("●") + name;
            // The command carries the room's key, not the shown name, so the mark added above
            // never gets into it.
            cells.append(QJsonObject{{QLatin1String("status"), 1},
                                     {QLatin1String("name"), name},
                                     {QLatin1String("cmd"), QStringLiteral("travel ") + room}});
        }
    }
    return Messages::json(QStringLiteral("new_map"), cells);
}

// Sends one message for the first check that fails. The room must be found first, because the last
// refusal uses its name.
bool WorldMap::canTravel(Game &game, Session &p, const QString &room)
{
    const World::Room *to = game.world().room(room);
    if (!to) {
        p.send(Messages::text(QStringLiteral("没有这个地方。")));
        return false;
    }
    if (p.fight) {
        p.send(Messages::text(QStringLiteral("你正在和人交手，走不开。")));
        return false;
    }
    if (!Progress::visited(p.character, room)) {
        p.send(Messages::text(
            QStringLiteral("你还没去过%1，不认得路。先走过去认认路吧。").arg(to->name)));
        return false;
    }
    return true;
}

void WorldMap::travel(Game &game, Session &p, const QString &room)
{
    if (!canTravel(game, p, room))
        return;
    // Not null here, as canTravel has already refused unknown rooms.
    const World::Room *to = game.world().room(room);
    // Tapping the current room still goes through moveTo; only the text differs.
    if (room == p.room) {
        game.moveTo(&p, room, {}, QStringLiteral("你就在%1。").arg(to->name));
        return;
    }
    game.moveTo(&p, room, {}, QStringLiteral("你一路打听，来到了%1。").arg(to->name));
}

} // namespace demo
