/*
 * Maps the JSON object of one skill row to a SkillsItem.
 */
#include "panels/SkillsItemRecord.h"

#include "core/JsonRead.h"

namespace bean::skill {

SkillsItem SkillsItem::fromJson(const QJsonObject &object)
{
    using core::json::recordString;
    // Filled by position, so the order must follow the struct's fields.
    return {
        recordString(object, QStringLiteral("lev")), recordString(object, QStringLiteral("name")),
        recordString(object, QStringLiteral("cmd")), recordString(object, QStringLiteral("info"))};
}

} // namespace bean::skill
