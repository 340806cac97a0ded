// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QQmlApplicationEngine;

// The two unattended runs of the real executable: --self-test loads the QML, lets the scene come
// alive and fails on any QML warning; --screenshot saves what the window shows. Both quit on
// their own after a short wait.
class SelfTestRunner : public QObject
{
    Q_OBJECT

public:
    enum class Mode { SelfTest, Screenshot };

    // Installs the message handler at once, so warnings of the QML load are caught too.
    explicit SelfTestRunner(Mode mode, const QString &screenshotPath = {},
                            QObject *parent = nullptr);
    ~SelfTestRunner() override;

    // Whether the arguments ask for an unattended run (read before the application exists).
    static bool requested(int argc, char **argv);

    // Call before the engine loads anything.
    void watch(QQmlApplicationEngine &engine);
    // Call once the QML is loaded and the scene started: finishes after delayMs.
    void start(QQmlApplicationEngine &engine, int delayMs = 1500);

private:
    static void handleMessage(QtMsgType type, const QMessageLogContext &context,
                              const QString &message);
    void addProblem(const QString &problem);
    void finish(QQmlApplicationEngine &engine);
    int finishSelfTest() const;
    int saveScreenshot(QQmlApplicationEngine &engine) const;

    Mode m_mode;
    QString m_screenshotPath;
    QStringList m_problems;
};
