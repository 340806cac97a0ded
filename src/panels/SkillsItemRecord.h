#pragma once

#include <QJsonObject>
#include <QString>

namespace bean::skill {

// One skill row of a skills message.
struct SkillsItem
{
    QString lev;
    QString name;
    QString cmd;
    QString info;

    static SkillsItem fromJson(const QJsonObject &object);
};

} // namespace bean::skill
