// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <QString>

namespace core {

// The persistent key-value settings: an INI file under the platform's app config location.
// Only non-secret values live here; the password goes to the CredentialStore.
class Preferences
{
public:
    // The default file: <AppConfigLocation>/preferences.ini.
    Preferences();
    explicit Preferences(const QString &filePath);

    static QString defaultFilePath();

    bool hasKey(const QString &key) const;
    // A missing key, or one that does not hold an integer, reads as fallback.
    int getInt(const QString &key, int fallback = 0) const;
    void setInt(const QString &key, int value);
    QString getString(const QString &key, const QString &fallback = {}) const;
    void setString(const QString &key, const QString &value);
    void remove(const QString &key);

    QString filePath() const { return m_settings.fileName(); }

private:
    // Written through at once so that nothing is lost on a crash.
    void sync();

    mutable QSettings m_settings;
};

} // namespace core
