// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DemoServer.h"
#include "ServerSettings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHostAddress>
#include <QStandardPaths>

#include <cstdio>

// Runs the demo server as a console program: it reads the command line, loads the settings from
// the data folder, starts the server and hands control to the Qt event loop. Each stage needs the
// one before it, and a failure ends the program with a line on stderr. Bad arguments exit with 2,
// while settings that do not load or a server that does not start exit with 1.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("jianghu-demo-server"));
    QCoreApplication::setApplicationVersion(QStringLiteral(JIANGHU_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Demo game server for the Jianghu client"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("TCP port (default 18080; 0 picks a free one)."),
                                  QStringLiteral("N"), QStringLiteral("18080"));
    const QCommandLineOption host(QStringLiteral("host"),
                                  QStringLiteral("Address to listen on (default 127.0.0.1)."),
                                  QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption data(
        QStringLiteral("data"),
        QStringLiteral("Folder of the database (jianghu-demo.sqlite), and of world.json and "
                       "settings.json if they replace the bundled ones."),
        QStringLiteral("dir"));
    parser.addOptions({port, host, data});
    // process() itself ends the program for --help, --version and unknown options, so the code
    // below sees a parsed command line.
    parser.process(app);

    bool portOk = false;
    const uint portNumber = parser.value(port).toUInt(&portOk);
    const QHostAddress address(parser.value(host));
    // The upper bound matters because the number is narrowed to quint16 later: 65536 would turn
    // into 0, which asks for a free port.
    if (!portOk || portNumber > 65535 || address.isNull()) {
        std::fprintf(stderr, "jianghu-demo-server: bad --port or --host\n");
        return 2;
    }
    // The fallback folder depends on the application name set above.
    const QString dataDir = parser.isSet(data)
                                ? parser.value(data)
                                : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);

    QString error;
    auto settings =
        demo::ServerSettings::load(dataDir, QProcessEnvironment::systemEnvironment(), &error);
    if (!settings) {
        std::fprintf(stderr, "jianghu-demo-server: %s\n", qPrintable(error));
        return 1;
    }
    demo::DemoServer server(*settings);
    if (!server.start(address, quint16(portNumber), &error)) {
        std::fprintf(stderr, "jianghu-demo-server: %s\n", qPrintable(error));
        return 1;
    }
    // The line tools/run and tests wait for: only now is the port this server's own.
    const QString shown = address.protocol() == QAbstractSocket::IPv6Protocol
                              ? QStringLiteral("[%1]").arg(address.toString())
                              : address.toString();
    // server.port() gives the real port even when --port was 0.
    std::printf("jianghu-demo-server: listening on http://%s:%u\n", qPrintable(shown),
                unsigned(server.port()));
    // Stdout is buffered when it goes to a pipe, so without the flush a waiting reader might not
    // see the line while exec() runs.
    std::fflush(stdout);
    return app.exec();
}
