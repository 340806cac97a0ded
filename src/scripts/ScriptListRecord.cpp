// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripts/ScriptListRecord.h"

#include "core/JsonRead.h"

namespace scripts {

// Maps the records array in order into a local page, so an exception part-way through discards the
// records already read and the caller gets no partial list.
ScriptListRecord ScriptListRecord::fromJson(const QJsonObject &result)
{
    ScriptListRecord page;
    for (const QJsonValue &record : core::json::array(result, QStringLiteral("records")))
        page.records.append(ScriptRecord::fromJson(core::json::asObject(record)));
    return page;
}

} // namespace scripts
