// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// One server frame into a client whose window is drawn (the real Main.qml, offscreen), standing
// in the room view: the views must take whatever the scene holds without a crash and without a
// QML warning, which would mean the player sees something wrong.
#include "support/FuzzClient.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

Q_IMPORT_QML_PLUGIN(JianghuPlugin)

namespace {

QtMessageHandler quietHandler = nullptr;

void failOnQmlWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArray category(context.category ? context.category : "");
    if (type != QtDebugMsg && type != QtInfoMsg &&
        (category == "qml" || category == "js" || message.contains(QLatin1String(".qml")))) {
        fprintf(stderr, "QML warning: %s\n", qPrintable(message));
        abort();
    }
    quietHandler(type, context, message);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    FuzzClient::initialize();
    quietHandler = qInstallMessageHandler(failOnQmlWarnings);
    return 0;
}

namespace {

std::unique_ptr<FuzzClient> fuzz;
std::unique_ptr<QQmlApplicationEngine> engine;

// At exit the window is left to the operating system: Qt's own globals go first, and a window
// torn down after them would only test the order of exit handlers. (tools/fuzz runs this target
// without the leak check: the JavaScript heap lives outside what LeakSanitizer scans.)
FuzzClient *keptClient = nullptr;
QQmlApplicationEngine *keptEngine = nullptr;

void leaveWindow()
{
    keptEngine = engine.release();
    keptClient = fuzz.release();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int served = 0;
    if (!fuzz || ++served > FuzzClient::InputsPerClient) {
        const bool first = !fuzz;
        engine.reset();
        fuzz.reset();
        fuzz = std::make_unique<FuzzClient>();
        engine = std::make_unique<QQmlApplicationEngine>();
        fuzz->client().loadWindow(*engine);
        if (engine->rootObjects().isEmpty())
            abort();
        if (first)
            std::atexit(leaveWindow);
        served = 0;
    }
    fuzz->reach(FuzzClient::Place::Room);
    fuzz->feed(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    // Lets the window lay out and draw what the frame changed.
    auto *window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
    window->grabWindow();
    fuzz->settle();
    return 0;
}
