// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "panels/records/SectNpcRecord.h"

#include "core/JsonRead.h"

namespace panels {

// Fills the record by position, name first and then command from the key cmd, so the field order
// in the class matters.
SectNpcRecord SectNpcRecord::fromJson(const QJsonObject &object)
{
    using namespace core::json;
    return {recordString(object, QStringLiteral("name")),
            recordString(object, QStringLiteral("cmd"))};
}

} // namespace panels
