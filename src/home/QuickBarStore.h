// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "home/AliasTable.h"

#include <QJsonObject>
#include <QList>
#include <QString>

namespace home {

// The file that keeps the quick buttons and aliases of every server and character: one small
// JSON document, rewritten whole and atomically (QSaveFile) on every change. A file that cannot
// be read is kept aside as "<file>.bad" and the store starts empty.
class QuickBarStore
{
public:
    struct QuickButton
    {
        QString label;
        QString commands;
        bool operator==(const QuickButton &) const = default;
    };
    struct Profile
    {
        QList<QuickButton> buttons;
        QList<AliasTable::Alias> aliases;
        bool operator==(const Profile &) const = default;
    };
    enum class LoadResult { Read, Missing, Damaged };

    // An empty path keeps everything in memory only.
    explicit QuickBarStore(QString filePath);

    static inline const QString FileName = QStringLiteral("quickbar.json");
    static QString key(const QString &server, const QString &character);

    // Reads the file again; a damaged one is moved aside first.
    LoadResult load();
    Profile profile(const QString &key) const;
    // Replaces the profile and writes the file; false when it could not be written.
    bool setProfile(const QString &key, const Profile &profile);

    QString filePath() const { return m_path; }
    QString damagedPath() const { return m_path + QStringLiteral(".bad"); }

private:
    static bool isValid(const QJsonObject &document);

    QString m_path;
    QJsonObject m_profiles;
    // False when a damaged file could not be moved aside: it is never overwritten then.
    bool m_writable = true;
};

} // namespace home
