// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QString>

namespace panels {

// One person of a sect, shown as a button on its details page.
class SectNpcRecord
{
public:
    QString name;
    QString command;

    static SectNpcRecord fromJson(const QJsonObject &object);
};

} // namespace panels
