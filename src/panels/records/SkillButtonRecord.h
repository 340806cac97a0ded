// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QString>

namespace panels {

// One command button of a skills message.
struct SkillButtonRecord
{
    QString name;
    QString command;

    static SkillButtonRecord fromJson(const QJsonObject &object);
};

} // namespace panels
