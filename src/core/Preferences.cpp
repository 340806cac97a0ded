// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Preferences.h"

#include "core/Logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace core {

namespace {

// QSettings writes the file on sync; the folder has to be there by then.
QString withFolder(const QString &filePath)
{
    // Called from the constructor's initialiser, so the folder exists before QSettings gets the
    // path. The path is returned even if that failed.
    const QString dir = QFileInfo(filePath).absolutePath();
    if (!QDir().mkpath(dir))
        qCWarning(lcStore) << "cannot create the settings folder" << dir;
    return filePath;
}

// QSettings turns a value written "@Variant(...)" (or "@ByteArray(...)", "@Rect(...)", ...) back
// into the type it names, sizes included, so a damaged file can make it allocate gigabytes. This
// client only ever writes numbers and text, and QSettings writes text that starts with "@" as
// "@@"; a value that starts with one "@", or with an escape that could spell one, was not
// written here. Such a file is kept aside and the preferences start again.
bool holdsSerializedValues(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#') || line.startsWith('['))
            continue;
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        QByteArray value = line.mid(equals + 1).trimmed();
        if (value.startsWith('"'))
            value.remove(0, 1);
        if ((value.startsWith('@') && !value.startsWith("@@")) || value.startsWith('\\'))
            return true;
    }
    return false;
}

QString withoutSerializedValues(const QString &filePath)
{
    if (holdsSerializedValues(filePath)) {
        const QString aside = filePath + QStringLiteral(".bad");
        QFile::remove(aside);
        if (!QFile::rename(filePath, aside))
            QFile::remove(filePath);
        qCWarning(lcStore)
            << "the settings file held values this client never writes; kept aside as" << aside;
    }
    return filePath;
}

} // namespace

Preferences::Preferences()
    : Preferences(defaultFilePath())
{}

Preferences::Preferences(const QString &filePath)
    : m_settings(withoutSerializedValues(withFolder(filePath)), QSettings::IniFormat)
{}

QString Preferences::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/preferences.ini");
}

bool Preferences::hasKey(const QString &key) const
{
    return m_settings.contains(key);
}

int Preferences::getInt(const QString &key, int fallback) const
{
    // INI values come back as text; a list or a non-number reads as missing.
    bool ok = false;
    // " 42 " reads as 42, while "4.5" and an empty text give the fallback.
    const int number = m_settings.value(key).toString().trimmed().toInt(&ok);
    return ok ? number : fallback;
}

void Preferences::setInt(const QString &key, int value)
{
    m_settings.setValue(key, value);
    sync();
}

QString Preferences::getString(const QString &key, const QString &fallback) const
{
    const QVariant value = m_settings.value(key);
    // A stored empty text is valid and comes back as it is; only a missing key gives the fallback.
    return value.isValid() ? value.toString() : fallback;
}

void Preferences::setString(const QString &key, const QString &value)
{
    m_settings.setValue(key, value);
    sync();
}

void Preferences::remove(const QString &key)
{
    m_settings.remove(key);
    sync();
}

void Preferences::sync()
{
    m_settings.sync();
    if (m_settings.status() != QSettings::NoError)
        qCWarning(lcStore) << "cannot write the settings file" << m_settings.fileName();
}

} // namespace core
