#include "panels/records/SkillRecord.h"

#include "core/JsonRead.h"

namespace panels {

SkillRecord SkillRecord::fromJson(const QJsonObject &object)
{
    using core::json::recordString;
    return {
        recordString(object, QStringLiteral("lev")), recordString(object, QStringLiteral("name")),
        recordString(object, QStringLiteral("cmd")), recordString(object, QStringLiteral("info"))};
}

} // namespace panels
