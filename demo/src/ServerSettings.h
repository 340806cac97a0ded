// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>

#include <optional>

namespace demo {

// Where the demo server finds its files and the identity stand-in's application code. A file in
// the data folder overrides the bundled copy; JIANGHU_DEMO_APPCODE overrides settings.json.
class ServerSettings
{
public:
    static std::optional<ServerSettings> load(const QString &dataDir,
                                              const QProcessEnvironment &env, QString *error);

    QString dataDir;
    QString worldPath;
    QString databasePath;
    // Files of older servers, taken into the database once.
    QString accountsPath;
    QString scriptsPath;
    QString appcode;
};

} // namespace demo
