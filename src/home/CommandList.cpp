// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/CommandList.h"

#include <QRegularExpression>

namespace home {

QStringList CommandList::parse(const QString &text)
{
    // "×" is U+00D7; a Latin "x" is left alone, since it often belongs to the command.
    static const QRegularExpression repeat(QStringLiteral(u"^(.*\\S)\\s*\u00D7\\s*(\\d{1,2})$"));
    QStringList commands;
    const QStringList parts = text.split(QLatin1Char(';'));
    for (const QString &raw : parts) {
        const QString part = raw.trimmed();
        if (part.isEmpty())
            continue;
        QString command = part;
        int count = 1;
        const QRegularExpressionMatch match = repeat.match(part);
        if (match.hasMatch()) {
            const int asked = match.captured(2).toInt();
            if (asked >= 1 && asked <= MaxRepeat) {
                command = match.captured(1);
                count = asked;
            }
        }
        for (int i = 0; i < count; ++i) {
            if (commands.size() >= MaxCommands)
                return commands;
            commands.append(command);
        }
    }
    return commands;
}

} // namespace home
