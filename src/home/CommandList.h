// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace home {

// The player's command lists, in the script store's own format: commands separated by ";",
// blanks around each trimmed, empty parts skipped. A part that ends in "×N" (N from 1 to 99)
// stands for N copies of the command before it ("练习 ×5"). A command cannot contain ";": game
// commands have no use for one, so there is no escape.
class CommandList
{
public:
    // One run never sends more than this many commands, however the counts multiply.
    static constexpr int MaxCommands = 100;
    static constexpr int MaxRepeat = 99;

    // The commands of text, in order, at most MaxCommands.
    static QStringList parse(const QString &text);
};

} // namespace home
