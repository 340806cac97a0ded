// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripts/ScriptRecord.h"

#include "core/JsonRead.h"

namespace scripts {

ScriptRecord ScriptRecord::fromJson(const QJsonObject &record)
{
    ScriptRecord item;
    item.id = core::json::text(record, QStringLiteral("id"));
    item.name = core::json::text(record, QStringLiteral("name"));
    item.info = core::json::text(record, QStringLiteral("info"));
    // Only what runs here needs the commands: a record without them (or with something else)
    // stays in the list and has nothing to run.
    const QJsonValue commands = record.value(QStringLiteral("cmds"));
    if (commands.isString())
        item.cmds = commands.toString();
    return item;
}

} // namespace scripts
