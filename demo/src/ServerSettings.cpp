// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ServerSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace demo {

namespace {

// Turns a data folder and the process environment into a ServerSettings, paths first and then the
// application code from the settings JSON. The world and settings files fall back to the copies
// bundled as Qt resources when the folder has none, while the database and the two older files are
// only ever named inside the folder. Settings that can't be opened or parsed end the load with no
// value and a message in error.
QString pick(const QDir &dir, const QString &name)
{
    const QString own = dir.filePath(name);
    return QFileInfo::exists(own) ? own : QStringLiteral(":/jianghudemo/") + name;
}

} // namespace

std::optional<ServerSettings> ServerSettings::load(const QString &dataDir,
                                                   const QProcessEnvironment &env, QString *error)
{
    ServerSettings s;
    s.dataDir = dataDir;
    const QDir dir(dataDir);
    s.worldPath = pick(dir, QStringLiteral("world.json"));
    s.databasePath = dir.filePath(QStringLiteral("jianghu-demo.sqlite"));
    s.accountsPath = dir.filePath(QStringLiteral("accounts.json"));
    s.scriptsPath = dir.filePath(QStringLiteral("scripts.json"));

    const QString settingsPath = pick(dir, QStringLiteral("settings.json"));
    QFile file(settingsPath);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(settingsPath, file.errorString());
        return std::nullopt;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    // Broken JSON gives a null document, which is no object either, so one test covers both.
    if (!doc.isObject()) {
        *error = settingsPath + QStringLiteral(": not a JSON object");
        return std::nullopt;
    }
    s.appcode = doc.object().value(QLatin1String("identityAppcode")).toString();
    // Tested by presence, so a variable set to an empty text still replaces the code from the
    // file.
    if (env.contains(QStringLiteral("JIANGHU_DEMO_APPCODE")))
        s.appcode = env.value(QStringLiteral("JIANGHU_DEMO_APPCODE"));
    return s;
}

} // namespace demo
