// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QString>

namespace panels {

// One action button of a sect's details page.
class SectActionRecord
{
public:
    QString name;
    QString command;

    static SectActionRecord fromJson(const QJsonObject &object);
};

} // namespace panels
