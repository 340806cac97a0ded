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
    return item;
}

} // namespace scripts
