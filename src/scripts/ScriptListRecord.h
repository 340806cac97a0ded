// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scripts/ScriptRecord.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace scripts {

// The page object in the list answer's "result". Only the records are read; the paging members
// are the server's and stay at their defaults.
struct ScriptListRecord
{
    QList<ScriptRecord> records;
    int total = 0;
    int size = 0;
    int current = 0;
    QStringList orders;
    QString optimizeCountSql;
    QString searchCount;
    QString countId;
    QString maxLimit;
    int pages = 0;

    // All records or none: throws core::MalformedMessage at the first faulty one.
    static ScriptListRecord fromJson(const QJsonObject &result);
};

} // namespace scripts
