// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Client.h"
#include "app/SelfTestRunner.h"
#include "core/DeploymentSettings.h"
#include "core/HttpClient.h"
#include "core/KeychainCredentialStore.h"
#include "core/Preferences.h"
#include "core/Seams.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QQmlApplicationEngine>
#include <QStandardPaths>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <memory>

Q_IMPORT_QML_PLUGIN(JianghuPlugin)

namespace {

const QCommandLineOption selfTest(QStringLiteral("self-test"),
                                  QStringLiteral("Load the whole interface offscreen and exit; "
                                                 "fails on any QML warning."));
const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                    QStringLiteral("Save what the window shows after start to "
                                                   "<file> (PNG) and exit."),
                                    QStringLiteral("file"));
// Stores the theme preference before the window loads, so screenshots and checks can pick a
// theme without the settings page.
const QCommandLineOption theme(QStringLiteral("theme"),
                               QStringLiteral("Store the theme: light, dark or system."),
                               QStringLiteral("name"));

// Every option the client takes. The deployment ones are read by DeploymentSettings and listed
// here for --help and so that a mistyped option is refused; Qt's own (-platform, ...) are taken
// out by QGuiApplication before.
void addOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("江湖: the client of a multi-user martial-arts text adventure.\n"
                       "Settings also come from the environment (JIANGHU_IP, JIANGHU_WS, "
                       "JIANGHU_CARD_HOST, JIANGHU_CARD_APPCODE, JIANGHU_REGISTRATION_MAIL) and "
                       "from jianghu.conf."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {QStringLiteral("ip"), QStringLiteral("Game server HTTP base."), QStringLiteral("url")},
        {QStringLiteral("ws"), QStringLiteral("Game server WebSocket base (path ends /wsTest)."),
         QStringLiteral("url")},
        {QStringLiteral("card-host"), QStringLiteral("Identity service base."),
         QStringLiteral("url")},
        {QStringLiteral("registration-mail"), QStringLiteral("E-mail sent at character creation."),
         QStringLiteral("address")},
        selfTest,
        screenshot,
        theme,
    });
    // Accepted only so that DeploymentSettings can say why it ignores it.
    QCommandLineOption appcode(QStringLiteral("card-appcode"), {}, QStringLiteral("code"));
    appcode.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(appcode);
}

} // namespace

int main(int argc, char *argv[])
{
    // --help and --version answer before the GUI exists: no window, no connection, no display.
    {
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        QCommandLineParser early;
        addOptions(early);
        early.parse(arguments);
        if (early.isSet(QStringLiteral("help")) || early.isSet(QStringLiteral("help-all")) ||
            early.isSet(QStringLiteral("version"))) {
            QCoreApplication app(argc, argv);
            QCoreApplication::setApplicationName(QStringLiteral("jianghu"));
            QCoreApplication::setApplicationVersion(Client::version());
            if (early.isSet(QStringLiteral("help-all"))) {
                // Only process() prints Qt's own options too; it exits with 0 itself.
                QCommandLineParser all;
                addOptions(all);
                all.process(QStringList{arguments.constFirst(), QStringLiteral("--help-all")});
            }
            if (early.isSet(QStringLiteral("help")))
                std::fputs(qPrintable(early.helpText()), stdout);
            else
                std::printf("jianghu %s\n", qPrintable(Client::version()));
            return 0;
        }
    }

    // Unattended runs work without a display (CI machines have none).
    if (SelfTestRunner::requested(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QGuiApplication app(argc, argv);
    Client::styleApplication();

    QCommandLineParser parser;
    addOptions(parser);
    if (!parser.parse(QGuiApplication::arguments())) {
        std::fprintf(stderr, "jianghu: %s\n\n%s", qPrintable(parser.errorText()),
                     qPrintable(parser.helpText()));
        return 2;
    }

    std::unique_ptr<SelfTestRunner> runner;
    if (parser.isSet(selfTest))
        runner = std::make_unique<SelfTestRunner>(SelfTestRunner::Mode::SelfTest);
    else if (parser.isSet(screenshot))
        runner = std::make_unique<SelfTestRunner>(SelfTestRunner::Mode::Screenshot,
                                                  parser.value(screenshot));

    const core::DeploymentSettings deployment = core::DeploymentSettings::load(
        QGuiApplication::arguments(), QProcessEnvironment::systemEnvironment(),
        core::DeploymentSettings::defaultConfigFiles());

    core::Preferences preferences;
    if (parser.isSet(theme)) {
        const QString name = parser.value(theme);
        if (!QStringList{QStringLiteral("light"), QStringLiteral("dark"), QStringLiteral("system")}
                 .contains(name)) {
            std::fprintf(stderr, "jianghu: --theme takes light, dark or system\n");
            return 2;
        }
        preferences.setString(QStringLiteral("theme"), name);
    }
    core::KeychainCredentialStore credentials;
    core::HttpClient http;
    Client client({&preferences, &credentials, &http, &deployment,
                   QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                   [](const QUrl &url) { return QDesktopServices::openUrl(url); }});

    // Declared after the client, so the QML is gone before the scene it draws.
    QQmlApplicationEngine engine;
    if (runner)
        runner->watch(engine);
    client.loadWindow(engine);
    if (engine.rootObjects().isEmpty()) {
        std::fprintf(stderr, "jianghu: the user interface could not be loaded\n");
        return 1;
    }

    client.followPlatform(engine);
    client.start();
    if (runner)
        runner->start(engine);
    return QGuiApplication::exec();
}
