#pragma once

#include <QJsonObject>
#include <QString>

namespace bean::martialStation {

// One person of a sect, shown as a button on its details page.
class NpcsItem
{
public:
    QString name;
    QString cmd;

    static NpcsItem fromJson(const QJsonObject &object);
};

} // namespace bean::martialStation
