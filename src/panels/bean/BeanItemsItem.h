#pragma once

#include <QJsonObject>
#include <QString>

namespace bean {

// One equipment slot of "newEqu".
class ItemsItem
{
public:
    QString name;
    QString cmds;
    QString info;

    // Throws core::MalformedMessage when a member has the wrong kind.
    static ItemsItem fromJson(const QJsonObject &object);
};

} // namespace bean
