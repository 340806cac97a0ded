// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QString>

namespace scripts {

// One stored script of the store's list answer. Only id, name and info are read (as text), and
// cmds when it is a string; the other members are the server's and stay empty.
struct ScriptRecord
{
    QString id;
    QString createBy;
    QString createTime;
    QString updateBy;
    QString updateTime;
    QString sysOrgCode;
    QString userName;
    QString info;
    QString name;
    QString cmds;
    int status = 0;
    QString status_dictText;

    // Throws core::MalformedMessage when id, name or info is missing.
    static ScriptRecord fromJson(const QJsonObject &record);
};

} // namespace scripts
