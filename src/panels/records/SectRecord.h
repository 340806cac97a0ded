// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "panels/records/SectActionRecord.h"
#include "panels/records/SectNpcRecord.h"

#include <QList>
#include <QString>

#include <optional>

namespace panels {

// The "new_martialArt_f2" payload: one sect with its action buttons and its people.
class SectRecord
{
public:
    // Empty when the payload has no such list, which the page treats as malformed.
    std::optional<QList<SectNpcRecord>> npcs;
    QString name;
    std::optional<QList<SectActionRecord>> buttons;
    QString info;

    // Maps the whole text first, so a member of the wrong kind fails before anything is shown.
    static SectRecord fromJson(const QString &json);
};

} // namespace panels
