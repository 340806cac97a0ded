#pragma once

#include <QJsonObject>
#include <QString>

namespace bean::skill {

// One skill category of a skills message: its name (not shown) and the command of its tab.
struct TypesItem
{
    QString name;
    QString cmd;

    static TypesItem fromJson(const QJsonObject &object);
};

} // namespace bean::skill
