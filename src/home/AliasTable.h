// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace home {

// The player's aliases: a word that stands for a command list ("gg" → "go gate;look").
class AliasTable
{
public:
    struct Alias
    {
        QString word;
        QString commands;
        bool operator==(const Alias &) const = default;
    };

    QList<Alias> aliases;

    // What a typed line sends when its first word is an alias: the alias's commands, with the
    // rest of the line appended to the last one ("gg 北" → "go gate", "look 北"). Empty when the
    // line is no alias: a leading "\" marks a line to send as typed (see literal).
    std::optional<QStringList> expand(const QString &line) const;

    // The line to send as typed when it starts with "\", without that mark.
    static std::optional<QString> literal(const QString &line);

    // An alias's word: one word, no blanks, no ";" and no leading "\".
    static bool isValidWord(const QString &word);

    // The line's first word, blanks around it left out.
    static QString firstWord(const QString &line);

    const Alias *find(const QString &word) const;
};

} // namespace home
