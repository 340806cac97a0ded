// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SelfTestRunner.h"

#include <QCoreApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

// A Qt message handler is a plain function without user data, so handleMessage reaches the runner
// through this pointer. It holds one runner, so only one may exist at a time.
SelfTestRunner *s_active = nullptr;
QtMessageHandler s_previous = nullptr;

// Decides by category or by text, since a warning logged under another category can still name a
// QML file: "Main.qml:12: ..." in category "default" counts. Debug and info messages are dropped
// first, even from QML.
bool isQmlWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return false;
    // The category may be null, which strcmp must not receive.
    const char *category = context.category ? context.category : "";
    return std::strcmp(category, "qml") == 0 || std::strcmp(category, "js") == 0 ||
           message.contains(QLatin1String(".qml"));
}

void printLine(const QString &line)
{
    // The line is passed as an argument, not as the format, so a percent sign in a warning prints
    // literally.
    std::fprintf(stderr, "%s\n", qPrintable(line));
    std::fflush(stderr);
}

} // namespace

SelfTestRunner::SelfTestRunner(Mode mode, const QString &screenshotPath, QObject *parent)
    : QObject(parent)
    , m_mode(mode)
    , m_screenshotPath(screenshotPath)
{
    // Set before the handler is installed, so that the first message already finds its runner.
    s_active = this;
    s_previous = qInstallMessageHandler(&SelfTestRunner::handleMessage);
}

SelfTestRunner::~SelfTestRunner()
{
    // Puts the earlier handler back before the runner is gone; otherwise Qt would keep calling
    // into this class.
    qInstallMessageHandler(s_previous);
    s_active = nullptr;
}

bool SelfTestRunner::requested(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--self-test") == 0 || std::strcmp(argv[i], "--screenshot") == 0)
            return true;
    }
    return false;
}

void SelfTestRunner::handleMessage(QtMsgType type, const QMessageLogContext &context,
                                   const QString &message)
{
    // Printed as usual first, so the log shows the warning next to the verdict.
    if (s_previous)
        s_previous(type, context, message);
    if (s_active && isQmlWarning(type, context, message))
        s_active->addProblem(message);
}

void SelfTestRunner::addProblem(const QString &problem)
{
    m_problems.append(problem);
}

void SelfTestRunner::watch(QQmlApplicationEngine &engine)
{
    // A failed creation is recorded explicitly, so the self-test fails even if no message matches
    // isQmlWarning.
    connect(&engine, &QQmlApplicationEngine::objectCreationFailed, this, [this](const QUrl &url) {
        addProblem(QStringLiteral("cannot create ") + url.toString());
    });
}

void SelfTestRunner::start(QQmlApplicationEngine &engine, int delayMs)
{
    // Needs a running event loop to fire. The engine is captured by reference and has to live
    // until then; with this as context, destroying the runner cancels the call.
    QTimer::singleShot(delayMs, this, [this, &engine] { finish(engine); });
}

void SelfTestRunner::finish(QQmlApplicationEngine &engine)
{
    // The code, 0 for success and 1 for failure, becomes the return value of exec() and so the
    // exit status of the process.
    const int code = m_mode == Mode::SelfTest ? finishSelfTest() : saveScreenshot(engine);
    QCoreApplication::exit(code);
}

int SelfTestRunner::finishSelfTest() const
{
    if (m_problems.isEmpty()) {
        printLine(QStringLiteral("jianghu self-test: passed (QML loaded without warnings)"));
        return 0;
    }
    printLine(
        QStringLiteral("jianghu self-test: FAILED, %1 QML problem(s):").arg(m_problems.size()));
    for (const QString &problem : m_problems)
        printLine(QStringLiteral("  ") + problem);
    return 1;
}

// Ignores m_problems: QML warnings do not fail a screenshot run.
int SelfTestRunner::saveScreenshot(QQmlApplicationEngine &engine) const
{
    const QList<QObject *> roots = engine.rootObjects();
    // Only the first root object is tried; with no root, or one that is not a window, the result
    // is null.
    auto *window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (!window) {
        printLine(QStringLiteral("jianghu screenshot: FAILED, no window to grab"));
        return 1;
    }
    const QImage image = window->grabWindow();
    // QImage picks the format from the file suffix, so an unknown suffix fails here just like an
    // unwritable path.
    if (image.isNull() || !image.save(m_screenshotPath)) {
        printLine(QStringLiteral("jianghu screenshot: FAILED, cannot write ") + m_screenshotPath);
        return 1;
    }
    printLine(QStringLiteral("jianghu screenshot: saved ") + m_screenshotPath);
    return 0;
}
