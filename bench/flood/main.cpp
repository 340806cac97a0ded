// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Floods the real client over a WebSocket and reports what it keeps up with.
//
//   jianghu-flood [--rate N] [--seconds S] [--warmup S] [--burst N] [--in-flight N]
//                 [--probe-ms MS]
//       Serves one client on 127.0.0.1, starts it (this program in client mode: the real scene
//       and Main.qml in a real window on the current platform), and sends the realistic mix at N
//       messages a second (0: a closed loop of bursts, each followed by a probe; --in-flight
//       keeps that many bursts on their way at once). Prints one JSON
//       line: messages handled a second, the probe round trip and the window's frame gaps.
//   jianghu-flood --startup real|minimal [--runs N]
//       Times launch to the first frame on screen, of the client or of a minimal Material window
//       with one label; prints the median of the runs in milliseconds.
#include "FloodClient.h"
#include "FloodDriver.h"
#include "Percentiles.h"

#include "app/Client.h"
#include "core/DeploymentSettings.h"
#include "core/FieldSeparator.h"
#include "core/GameConnection.h"
#include "core/HttpClient.h"
#include "core/Preferences.h"
#include "support/MemoryCredentialStore.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <memory>

Q_IMPORT_QML_PLUGIN(JianghuPlugin)

namespace {

QQuickWindow *firstWindow(QQmlApplicationEngine &engine)
{
    const QList<QObject *> roots = engine.rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
}

// The client as main() builds it, with throwaway settings (the real-name check counts as passed)
// and credentials in memory.
int runClient(QGuiApplication &app, qint64 launchedAt)
{
    Client::styleApplication();
    QTemporaryDir dir;
    const core::DeploymentSettings deployment = core::DeploymentSettings::load(
        QGuiApplication::arguments(), QProcessEnvironment::systemEnvironment(), {});
    core::Preferences preferences(dir.filePath(QStringLiteral("preferences.ini")));
    preferences.setInt(QStringLiteral("cardliness"), 1);
    core::MemoryCredentialStore credentials;
    core::HttpClient http;
    Client client({&preferences, &credentials, &http, &deployment, QString()});

    QQmlApplicationEngine engine;
    client.loadWindow(engine);
    QQuickWindow *window = firstWindow(engine);
    if (!window)
        return 1;
    flood::FloodClient watcher(window, launchedAt);
    client.start();
    return app.exec();
}

int runMinimal(QGuiApplication &app, qint64 launchedAt)
{
    Client::styleApplication();
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nimport QtQuick.Controls\n"
                    "ApplicationWindow { visible: true; width: 390; height: 844\n"
                    "    Label { anchors.centerIn: parent; text: \"江湖\" } }");
    QQuickWindow *window = firstWindow(engine);
    if (!window)
        return 1;
    flood::FloodClient watcher(window, launchedAt);
    return app.exec();
}

int runStartup(const QString &which, int runs)
{
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QString launched = QString::number(QDateTime::currentMSecsSinceEpoch());
        child.start(QCoreApplication::applicationFilePath(),
                    {which == QLatin1String("minimal") ? QStringLiteral("--minimal")
                                                       : QStringLiteral("--client"),
                     QStringLiteral("--launched-at"), launched, QStringLiteral("--ws"),
                     QStringLiteral("ws://127.0.0.1:1/wsTest")});
        QByteArray out;
        while (child.waitForReadyRead(20000)) {
            out += child.readAllStandardOutput();
            if (out.contains('\n'))
                break;
        }
        child.write("quit\n");
        child.closeWriteChannel();
        if (!child.waitForFinished(5000))
            child.kill();
        child.waitForFinished(2000);
        if (!out.startsWith("first-frame ")) {
            std::fprintf(stderr, "flood: the %s window drew no frame\n", qPrintable(which));
            return 1;
        }
        times.append(out.mid(12).trimmed().toDouble());
    }
    std::printf("{\"startup\":\"%s\",\"runs\":%d,\"median_ms\":%.0f,\"min_ms\":%.0f}\n",
                qPrintable(which), runs, flood::percentile(times, 50), flood::percentile(times, 0));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption client(QStringLiteral("client"));
    const QCommandLineOption minimal(QStringLiteral("minimal"));
    const QCommandLineOption launchedAt(QStringLiteral("launched-at"), {}, QStringLiteral("ms"));
    const QCommandLineOption ws(QStringLiteral("ws"), {}, QStringLiteral("url"));
    const QCommandLineOption startup(QStringLiteral("startup"), {}, QStringLiteral("which"));
    const QCommandLineOption runs(QStringLiteral("runs"), {}, QStringLiteral("n"), "5");
    const QCommandLineOption rate(QStringLiteral("rate"), {}, QStringLiteral("n"), "20000");
    const QCommandLineOption seconds(QStringLiteral("seconds"), {}, QStringLiteral("s"), "5");
    const QCommandLineOption warmup(QStringLiteral("warmup"), {}, QStringLiteral("s"), "1");
    const QCommandLineOption burst(QStringLiteral("burst"), {}, QStringLiteral("n"), "200");
    const QCommandLineOption inFlight(QStringLiteral("in-flight"), {}, QStringLiteral("n"), "1");
    const QCommandLineOption probeMs(QStringLiteral("probe-ms"), {}, QStringLiteral("ms"), "50");
    parser.addOptions({client, minimal, launchedAt, ws, startup, runs, rate, seconds, warmup, burst,
                       inFlight, probeMs});
    parser.process(app);

    const qint64 launched = parser.isSet(launchedAt) ? parser.value(launchedAt).toLongLong()
                                                     : QDateTime::currentMSecsSinceEpoch();
    if (parser.isSet(client))
        return runClient(app, launched);
    if (parser.isSet(minimal))
        return runMinimal(app, launched);
    if (parser.isSet(startup))
        return runStartup(parser.value(startup), qMax(1, parser.value(runs).toInt()));

    flood::FloodDriver::Options options;
    options.rate = parser.value(rate).toDouble();
    options.seconds = parser.value(seconds).toDouble();
    options.warmupSeconds = parser.value(warmup).toDouble();
    options.burst = qMax(1, parser.value(burst).toInt());
    options.burstsInFlight = qMax(1, parser.value(inFlight).toInt());
    options.probeIntervalMs = qMax(1, parser.value(probeMs).toInt());
    options.clientArguments = {QStringLiteral("--client")};
    flood::FloodDriver driver(options);
    if (!driver.start())
        return 1;
    return app.exec();
}
