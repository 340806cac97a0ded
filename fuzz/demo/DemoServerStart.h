// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DemoServer.h"
#include "ServerSettings.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

// Once per fuzz run: the event loop's application, no log noise, and a demo server on
// 127.0.0.1 with its database in a folder of its own. Aborts, naming target, if it cannot start.
inline demo::DemoServer *startDemoServer(const char *target)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // Held for the whole run: the database lives in it.
    static auto *dir = new QTemporaryDir;
    QString error;
    auto settings = demo::ServerSettings::load(dir->path(), QProcessEnvironment(), &error);
    auto *server = settings ? new demo::DemoServer(*settings) : nullptr;
    if (!server || !server->start(QHostAddress::LocalHost, 0, &error)) {
        std::fprintf(stderr, "%s: the demo server did not start: %s\n", target, qPrintable(error));
        std::abort();
    }
    return server;
}
