// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace demo {

// A player's character: what the creation frame chose plus the little progress the demo keeps.
struct Character
{
    QString name;
    QString sex; // "m" or "f"
    int bili = 0;
    int wuxing = 0;
    int gengu = 0;
    int shenfa = 0;
    int xingge = 1;
    QString room; // last room, empty for the start room
    int pot = 0;
    int wins = 0;
    int hp = 0;  // 0 means full until the game sets it
    int nei = 0; // 0 means full until the game sets it
    int money = 0;
    QMap<QString, int> inventory; // item id -> count
    QMap<QString, QString> tasks; // task id -> progress
    QString sect;                 // empty when in no sect

    // The nine fields of a creation frame; on failure *reason gets the text for the player.
    static std::optional<Character> fromCreationFields(const QStringList &fields, QString *reason);
    static std::optional<Character> fromJson(const QJsonObject &object);
    QJsonObject toJson() const;

    int maxHp() const { return 100 + gengu * 5; }
    int maxNei() const { return 50 + wuxing * 3; }
    int maxJing() const { return 80 + shenfa * 2; }
    int attack() const { return 8 + bili / 2; }
    QString title() const;
    QString xinggeName() const;
};

} // namespace demo
