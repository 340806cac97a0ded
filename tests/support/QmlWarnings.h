// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// Collects the QML and JavaScript warnings logged while a test runs; every message still reaches
// the handler that was there before.
class QmlWarnings
{
public:
    // Later calls do nothing, so the collector is never chained to itself.
    static void install();
    static void clear();
    // What was collected since the last clear or take; collecting starts afresh.
    static QStringList take();
};

// Fails the running test with every QML warning collected since the last clear or take.
#define QVERIFY_NO_QML_WARNINGS()                                                                  \
    do {                                                                                           \
        const QStringList qmlWarnings = QmlWarnings::take();                                       \
        QVERIFY2(qmlWarnings.isEmpty(), qPrintable(qmlWarnings.join(QLatin1Char('\n'))));          \
    } while (false)
