#pragma once

#include <QJsonObject>
#include <QString>

namespace bean::martialStation {

// One action button of a sect's details page.
class ButtonsItem
{
public:
    QString name;
    QString cmd;

    static ButtonsItem fromJson(const QJsonObject &object);
};

} // namespace bean::martialStation
