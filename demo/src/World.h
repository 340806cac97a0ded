#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace demo {

// The static map: rooms with exits, and the characters and things placed in them.
class World
{
public:
    struct Exit
    {
        QString cmd;
        QString to;
        QString name; // label for exits without a compass cell; empty: the target room's name
    };
    struct Room
    {
        QString id;
        QString name;
        QString desc;
        QList<Exit> exits;
    };
    struct Sparring
    {
        int hp = 0;
        int attack = 0;
        QString skill;
    };
    struct Npc
    {
        QString id;
        QString name;
        QString room;
        QString desc;
        QStringList talk;
        QJsonArray buttons; // [{"name","cmd"}]
        bool healer = false;
        std::optional<Sparring> sparring;
    };
    struct Item
    {
        QString id;
        QString name;
        QString room;
        QString desc;
    };

    // Parses and checks a world file; on failure *error says what is wrong and where.
    static std::optional<World> fromJson(const QByteArray &json, QString *error);
    static std::optional<World> fromFile(const QString &path, QString *error);

    const QString &title() const { return m_title; }
    const QString &startRoom() const { return m_start; }
    const Room *room(const QString &id) const;
    const Npc *npc(const QString &id) const;
    QList<const Npc *> npcsIn(const QString &room) const;
    QList<const Item *> itemsIn(const QString &room) const;
    int roomCount() const { return int(m_rooms.size()); }

    // Whether cmd has a cell on the client's compass grid.
    static bool isCompass(const QString &cmd);

private:
    QString m_title;
    QString m_start;
    QList<Room> m_rooms;
    QHash<QString, qsizetype> m_roomIndex;
    QList<Npc> m_npcs;
    QList<Item> m_items;
};

} // namespace demo
