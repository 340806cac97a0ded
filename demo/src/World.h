// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace demo {

// The static world: rooms with exits, the characters and things placed in them, the goods of the
// four shops, skills, sects, the task chain and the world map.
class World
{
public:
    // The client lays out map cells in rows of this many.
    static constexpr int MapColumns = 20;
    // The four shop tabs of the client, in tab order.
    static const QStringList &shopIds();
    // The six skill categories of the client's tabs, in tab order.
    static const QStringList &skillTypes();

    struct Exit
    {
        QString cmd;
        QString to;
        QString name;  // label for exits without a compass cell; empty: the target room's name
        QString guard; // id of an npc who asks a password before letting the player through
    };
    struct Room
    {
        QString id;
        QString name;
        QString area;
        QString desc;
        QList<Exit> exits;
    };
    struct Sparring
    {
        int hp = 0;
        int attack = 0;
        QString skill;
        int bounty = 0; // silver for beating this one
    };
    struct Stop
    {
        QString name;
        QString to;
    };
    struct Guard
    {
        QString password;
        QString prompt;
        QStringList choices; // wrong guesses offered beside the input
    };
    // Something an npc says once the player brings what it wants or has done what it needs.
    struct Deal
    {
        QString wants; // goods taken from the bag
        QString needs; // a progress flag the player must have
        QString flag;  // set when the deal is made
        QString text;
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
        QString shop; // the shop tab this npc opens
        int inn = 0;  // price of a night, 0: no inn
        QList<Stop> ferry;
        int fare = 0;
        std::optional<Guard> guard;
        std::optional<Deal> deal;
        QString sect;
    };
    struct Item
    {
        QString id;
        QString name;
        QString room;
        QString desc;
        QString notice; // shown as a dialog when looked at
        QString take;   // goods the player may take from it once
    };
    struct Goods
    {
        QString id;
        QString name;
        int price = 0;
        QString shop; // empty: not for sale
        QString kind; // weapon, armor, medicine, gift, letter, misc
        QString info;
        int attack = 0;
        int defense = 0;
        int hp = 0;
        int nei = 0;
        int money = 0;
        QMap<QString, int> contains;
    };
    struct Perform
    {
        QString cmd;
        QString name;
        int nei = 0;
    };
    struct Skill
    {
        QString name;
        QString type;
        QString info;
        int start = 0; // level every character starts with; 0: must be learnt
        QString sect;
        std::optional<Perform> perform;
    };
    struct Sect
    {
        QString id;
        QString name;
        QString info;
        QString home;
        QString master;
        QString skill;
        QStringList people;
    };
    struct Goal
    {
        QString kind; // visit, win, have, sect, flag
        QString target;
    };
    struct Task
    {
        QString id;
        QString name;
        QString info;
        QString after; // the task that must be handed in first
        QString giver; // npc who hands the task out; empty: offered on its own
        QString gives; // goods handed over when the task is taken
        Goal goal;
        QString hint;
        int money = 0;
        int pot = 0;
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
    const Goods *goods(const QString &id) const;
    QList<const Goods *> goodsOf(const QString &shop) const;
    const Skill *skill(const QString &name) const;
    const QList<Skill> &skills() const { return m_skills; }
    const Sect *sect(const QString &id) const;
    const QList<Sect> &sects() const { return m_sects; }
    const Task *task(const QString &id) const;
    const QList<Task> &tasks() const { return m_tasks; }
    // The map as rows of cells; a cell is a kind (0, 2..9) or a room id (a place).
    const QStringList &mapRows() const { return m_mapRows; }
    // The room of a place cell, empty for a picture.
    QString placeAt(QChar cell) const { return m_places.value(cell); }
    bool onMap(const QString &room) const;

    // Whether cmd has a cell on the client's compass grid.
    static bool isCompass(const QString &cmd);

private:
    bool check(QString *error) const;

    QString m_title;
    QString m_start;
    QList<Room> m_rooms;
    QHash<QString, qsizetype> m_roomIndex;
    QList<Npc> m_npcs;
    QList<Item> m_items;
    QList<Goods> m_goods;
    QList<Skill> m_skills;
    QList<Sect> m_sects;
    QList<Task> m_tasks;
    QStringList m_mapRows;
    QHash<QChar, QString> m_places;
};

} // namespace demo
