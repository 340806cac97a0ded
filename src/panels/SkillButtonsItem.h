#pragma once

#include <QJsonObject>
#include <QString>

namespace bean::skill {

// One command button of a skills message.
struct ButtonsItem
{
    QString name;
    QString cmd;

    static ButtonsItem fromJson(const QJsonObject &object);
};

} // namespace bean::skill
