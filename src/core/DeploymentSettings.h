// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPair>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace core {

// Settings fixed for the life of the program that belong to the deployment, read once at start.
// Precedence: command line, environment, jianghu.conf, built-in defaults (the bundled demo server
// on 127.0.0.1).
struct DeploymentSettings
{
    QString ip;               // game server HTTP base, e.g. http://127.0.0.1:18080
    QString ws;               // game server WebSocket base, path ending "/wsTest"
    QString cardHost;         // identity service base (scheme and host)
    QString cardAppCode;      // identity service application code (a secret; no default)
    QString registrationMail; // e-mail address sent at character creation
    // Servers the deployment offers beside the built-in one: jianghu.conf's [servers] group,
    // name=address, in the file's order; addresses already checked.
    QList<QPair<QString, QString>> presetServers;
    QString forumUrl; // the players' forum (http or https); empty: no forum entry

    static DeploymentSettings defaults();
    // args: the program's arguments (argv[0] first); configFiles: INI files tried in order, the
    // first existing one is used.
    static DeploymentSettings load(const QStringList &args, const QProcessEnvironment &env,
                                   const QStringList &configFiles);
    // <AppConfigLocation>/jianghu.conf, then jianghu.conf beside the binary.
    static QStringList defaultConfigFiles();
};

} // namespace core
