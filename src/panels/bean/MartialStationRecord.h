#pragma once

#include "panels/bean/MartialStationButtonsItem.h"
#include "panels/bean/MartialStationNpcsItem.h"

#include <QList>
#include <QString>

#include <optional>

namespace bean::martialStation {

// The "new_martialArt_f2" payload: one sect with its action buttons and its people.
class MartialStation
{
public:
    // Empty when the payload has no such list, which the page treats as malformed.
    std::optional<QList<NpcsItem>> npcs;
    QString name;
    std::optional<QList<ButtonsItem>> buttons;
    QString info;

    // Maps the whole text first, so a member of the wrong kind fails before anything is shown.
    static MartialStation fromJson(const QString &json);
};

} // namespace bean::martialStation
