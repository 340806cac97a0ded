#include "app/Client.h"
#include "app/SelfTestRunner.h"
#include "core/DeploymentSettings.h"
#include "core/HttpClient.h"
#include "core/KeychainCredentialStore.h"
#include "core/Preferences.h"
#include "core/Seams.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QQmlApplicationEngine>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <memory>

Q_IMPORT_QML_PLUGIN(JianghuPlugin)

int main(int argc, char *argv[])
{
    // Unattended runs work without a display (CI machines have none).
    if (SelfTestRunner::requested(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QGuiApplication app(argc, argv);
    Client::styleApplication();

    // Deployment options (--ip, --ws, ...) are read by DeploymentSettings; these are ours.
    QCommandLineParser parser;
    const QCommandLineOption selfTest(QStringLiteral("self-test"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"), {}, QStringLiteral("file"));
    // Stores the theme preference ("light", "dark" or "system") before the window loads, so
    // screenshots and checks can pick a theme without the settings page.
    const QCommandLineOption theme(QStringLiteral("theme"), {}, QStringLiteral("name"));
    parser.addOptions({selfTest, screenshot, theme});
    parser.parse(QGuiApplication::arguments());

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
                   QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)});

    // Declared after the client, so the QML is gone before the scene it draws.
    QQmlApplicationEngine engine;
    if (runner)
        runner->watch(engine);
    client.loadWindow(engine);
    if (engine.rootObjects().isEmpty()) {
        std::fprintf(stderr, "jianghu: the user interface could not be loaded\n");
        return 1;
    }

    client.start();
    if (runner)
        runner->start(engine);
    return QGuiApplication::exec();
}
