/*
 * Turns the JSON of a skills message into a Skill whose members may each be missing. One helper
 * reads the three lists, and another hands out a member or throws with that member's name in the
 * message. A null counts as missing in both the lists and the type.
 */
#include "panels/SkillRecord.h"

#include "core/JsonRead.h"
#include "core/MalformedMessage.h"

namespace bean::skill {

namespace {

bool absent(const QJsonObject &object, const QString &name)
{
    const QJsonValue value = object.value(name);
    return value.isUndefined() || value.isNull();
}

// An array without elements still gives a list, so require() accepts it; only a missing or null
// member gives nullopt.
template <class T> std::optional<QList<T>> list(const QJsonObject &object, const QString &name)
{
    if (absent(object, name))
        return std::nullopt;
    QList<T> items;
    for (const QJsonValue &element : core::json::recordList(object, name))
        items.append(T::fromJson(core::json::asObject(element)));
    return items;
}

// The reference points into the optional itself, so it is valid only while the Skill that owns the
// member lives and is unchanged.
template <class T> const T &require(const std::optional<T> &member, const char *name)
{
    if (!member)
        throw core::MalformedMessage(
            QStringLiteral("missing member \"%1\"").arg(QLatin1String(name)));
    return *member;
}

} // namespace

Skill Skill::fromJson(const QJsonObject &object)
{
    Skill skill;
    skill.skills = list<SkillsItem>(object, QStringLiteral("skills"));
    skill.buttons = list<ButtonsItem>(object, QStringLiteral("buttons"));
    skill.types = list<TypesItem>(object, QStringLiteral("types"));
    if (!absent(object, QStringLiteral("type")))
        skill.type = core::json::recordString(object, QStringLiteral("type"));
    return skill;
}

const QList<SkillsItem> &Skill::requireSkills() const
{
    return require(skills, "skills");
}

const QList<ButtonsItem> &Skill::requireButtons() const
{
    return require(buttons, "buttons");
}

const QList<TypesItem> &Skill::requireTypes() const
{
    return require(types, "types");
}

const QString &Skill::requireType() const
{
    return require(type, "type");
}

} // namespace bean::skill
