// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QString>
#include <QWebSocket>

namespace core {
struct DeploymentSettings;
}

namespace GameMain::Config {

// The fixed settings of the program and the connection that every command goes through.
class ConstantConfiguration
{
public:
    ConstantConfiguration() = delete;

    static inline QString ip; // HTTP base of the game server; paths are appended as they are
    static inline QString ws; // WebSocket base, path ending "/wsTest"
    static inline const QString DUI = QStringLiteral("\u2714"); // field separator, first user name
    // The last connection that opened; set only by its open event, never cleared.
    static inline QPointer<QWebSocket> WebSocket;

    static void apply(const core::DeploymentSettings &settings);
};

} // namespace GameMain::Config
