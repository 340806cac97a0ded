// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/AliasTable.h"

#include "home/CommandList.h"

namespace home {

namespace {
// The end of the first word: the first blank, or the end of the line.
qsizetype firstWordEnd(const QString &line)
{
    // isSpace follows Unicode, so a full-width blank (U+3000) ends a word just as an ASCII space
    // does.
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line.at(i).isSpace())
            return i;
    }
    return line.size();
}
} // namespace

std::optional<QStringList> AliasTable::expand(const QString &line) const
{
    if (line.startsWith(QLatin1Char('\\')))
        return std::nullopt;
    const QString word = firstWord(line);
    const Alias *alias = find(word);
    if (!alias)
        return std::nullopt;
    QStringList commands = CommandList::parse(alias->commands);
    // Commands made only of blanks or ";" parse to nothing. The line then counts as no alias, and
    // last() below is never called on an empty list.
    if (commands.isEmpty())
        return std::nullopt;
    // The word was cut from the trimmed line, so its length is valid only on the trimmed line: "
    // gg  北" leaves "北".
    const QString rest = line.trimmed().mid(word.size()).trimmed();
    // Appended after parsing, so repeats are already expanded ("look ×2" with "北" gives "look",
    // "look 北") and a ";" in the rest splits nothing.
    if (!rest.isEmpty())
        commands.last() += QLatin1Char(' ') + rest;
    return commands;
}

std::optional<QString> AliasTable::literal(const QString &line)
{
    if (!line.startsWith(QLatin1Char('\\')))
        return std::nullopt;
    // Drops a single mark, so a line that starts with two backslashes keeps the second.
    return line.mid(1);
}

QString AliasTable::firstWord(const QString &line)
{
    const QString trimmed = line.trimmed();
    return trimmed.left(firstWordEnd(trimmed));
}

bool AliasTable::isValidWord(const QString &word)
{
    if (word.isEmpty() || word.startsWith(QLatin1Char('\\')) || word.contains(QLatin1Char(';')))
        return false;
    return firstWordEnd(word) == word.size();
}

// The first match wins when a word occurs twice. The pointer leads into aliases and must not be
// kept across a change to that list.
const AliasTable::Alias *AliasTable::find(const QString &word) const
{
    if (word.isEmpty())
        return nullptr;
    for (const Alias &alias : aliases) {
        if (alias.word == word)
            return &alias;
    }
    return nullptr;
}

} // namespace home
