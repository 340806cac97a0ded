/*
 * Reads a skill button's name and command from a JSON object.
 */
#include "panels/SkillButtonsItem.h"

#include "core/JsonRead.h"

namespace bean::skill {

ButtonsItem ButtonsItem::fromJson(const QJsonObject &object)
{
    using core::json::recordString;
    // The values are passed by position, so their order matters.
    return {recordString(object, QStringLiteral("name")),
            recordString(object, QStringLiteral("cmd"))};
}

} // namespace bean::skill
