// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/QmlWarnings.h"

#include <QtGlobal>

namespace {

// Copies QML and JavaScript warnings, and anything more severe, into one list for the whole
// process while passing messages on to the earlier handler. Nothing is collected until install()
// has run; clear() and take() both leave the list empty.
QStringList s_warnings;
QtMessageHandler s_previousHandler = nullptr;
bool s_installed = false;

void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArray category(context.category ? context.category : "");
    // The category must be exactly qml or js; a message of another category counts if its text
    // names a .qml file.
    if (type != QtDebugMsg && type != QtInfoMsg &&
        (category == "qml" || category == "js" || message.contains(QLatin1String(".qml"))))
        s_warnings.append(message);
    s_previousHandler(type, context, message);
}

} // namespace

void QmlWarnings::install()
{
    if (s_installed)
        return;
    s_installed = true;
    s_previousHandler = qInstallMessageHandler(collect);
}

void QmlWarnings::clear()
{
    s_warnings.clear();
}

QStringList QmlWarnings::take()
{
    QStringList warnings;
    warnings.swap(s_warnings);
    return warnings;
}
