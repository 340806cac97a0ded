// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RoomView.h"

#include "Messages.h"
#include "Session.h"

#include <QJsonObject>

namespace demo {

// Turns a room into the list of messages the client needs to draw it: name, compass exits, other
// exits, description, one message per occupant or item, and last a line of game text summing it
// up. The exits are sorted first because both the buttons and the closing text draw on them. The
// caller chooses which players appear, as the list is shown just as passed in. The static helpers
// below turn movement commands into direction names and departure texts.
QStringList RoomView::run(const World &world, const World::Room &room,
                          const QList<const Session *> &players)
{
    QJsonArray compass;
    QJsonArray other;
    QStringList exitNames;
    for (const World::Exit &exit : room.exits) {
        const World::Room *to = world.room(exit.to);
        // An exit's own name wins over the name of the room it leads to. Compass buttons ignore it
        // and show the target room, since their place already tells the direction.
        const QString label = exit.name.isEmpty() ? to->name : exit.name;
        const QJsonObject button{
            {QLatin1String("name"), World::isCompass(exit.cmd) ? to->name : label},
            {QLatin1String("cmd"), exit.cmd}};
        (World::isCompass(exit.cmd) ? compass : other).append(button);
        // The text lists directions where the command has one, so "north" reads 北, and falls back
        // to the label for commands such as "enter".
        const QString dir = directionName(exit.cmd);
        exitNames << (dir.isEmpty() ? label : dir);
    }

    QStringList out;
    out << Messages::plain(QStringLiteral("mapName"), room.name);
    out << Messages::json(QStringLiteral("mapOut"), compass);
    // The client shows no opener only for the exact text "[]".
    out << (other.isEmpty() ? Messages::plain(QStringLiteral("mapOtherOut"), QStringLiteral("[]"))
                            : Messages::json(QStringLiteral("mapOtherOut"), other));
    out << Messages::plain(QStringLiteral("mapInfo"), room.desc);

    // Collects NPCs and players for the closing text; items get their own messages but are not
    // named there.
    QStringList here;
    for (const World::Npc *npc : world.npcsIn(room.id)) {
        out << occupant(QStringLiteral("mapDataNpc"), npc->name, npc->id);
        here << npc->name;
    }
    for (const World::Item *item : world.itemsIn(room.id))
        out << occupant(QStringLiteral("mapDataItem"), item->name, item->id);
    for (const Session *player : players) {
        out << occupant(QStringLiteral("mapDataUser"), player->character.name, player->id());
        here << player->character.name;
    }

    QString text = QStringLiteral("【%1】").arg(room.name);
    if (!here.isEmpty())
        text += QStringLiteral("\n这里有：") + here.join(QStringLiteral("、"));
    text += exitNames.isEmpty() ? QStringLiteral("\n这里没有出路。")
                                : QStringLiteral("\n出口：") + exitNames.join(QStringLiteral("、"));
    out << Messages::text(text);
    return out;
}

QString RoomView::occupant(const QString &code, const QString &name, const QString &id)
{
    // The payload is an array even for a single occupant.
    return Messages::json(
        code, QJsonArray{QJsonObject{{QLatin1String("name"), name}, {QLatin1String("id"), id}}});
}

QString RoomView::directionName(const QString &cmd)
{
    static const std::pair<const char *, const char16_t *> names[] = {
        {"northeast", u"东北"}, {"northwest", u"西北"}, {"southeast", u"东南"},
        {"southwest", u"西南"}, {"north", u"北"},       {"south", u"南"},
        {"east", u"东"},        {"west", u"西"},        {"up", u"上"},
        {"down", u"下"}};
    for (const auto &[prefix, name] : names) {
        // Whole commands are compared, not beginnings, so "northeast" cannot be taken for "north".
        // A slope such as "northup" gives the same name as "north".
        if (cmd == QLatin1String(prefix) || cmd == QLatin1String(prefix) + QLatin1String("up") ||
            cmd == QLatin1String(prefix) + QLatin1String("down"))
            return QString::fromUtf16(name);
    }
    return {};
}

QString RoomView::leaveText(const QString &cmd)
{
    // Plain "up" and "down" must come before the lookup: directionName() knows them too, and the
    // suffix tests below would then word them as slopes.
    if (cmd == QLatin1String("up"))
        return QStringLiteral("你走了上去。");
    if (cmd == QLatin1String("down"))
        return QStringLiteral("你走了下去。");
    const QString dir = directionName(cmd);
    // Without a direction, "out" means leaving and any other command is told as going in.
    if (dir.isEmpty())
        return cmd == QLatin1String("out") ? QStringLiteral("你走了出去。")
                                           : QStringLiteral("你走了进去。");
    // "northup" gives 你往北边爬了上去, while plain "north" falls through to 你向北走去.
    if (cmd.endsWith(QLatin1String("up")))
        return QStringLiteral("你往%1边爬了上去。").arg(dir);
    if (cmd.endsWith(QLatin1String("down")))
        return QStringLiteral("你往%1边走了下去。").arg(dir);
    return QStringLiteral("你向%1走去。").arg(dir);
}

} // namespace demo
