// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Client.h"
#include "core/DeploymentSettings.h"
#include "core/HttpClient.h"
#include "core/Preferences.h"
#include "support/MemoryCredentialStore.h"
#include "support/TestGameServer.h"

#include <QList>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>

class ServerMessage;

// The whole headless client with test seams: preferences in a temporary file, credentials in
// memory, and a real WebSocket game server on 127.0.0.1. Tests feed frames from the server (or
// straight into the dispatcher), tap nodes, and read what was sent and shown.
class ClientFixture
{
public:
    // cardliness: the stored real-name result before start (-1 leaves the key missing).
    explicit ClientFixture(int cardliness = 1);
    ~ClientFixture();

    TestGameServer server;
    QTemporaryDir dir;
    core::DeploymentSettings deployment;
    // What the client asked the system browser to open, in order.
    QList<QUrl> openedUrls;
    std::unique_ptr<core::Preferences> preferences;
    core::MemoryCredentialStore credentials;
    core::HttpClient http;
    std::unique_ptr<Client> client;

    core::Seams seams();
    // Builds and starts the client; waits for its first connection (under the DUI name).
    bool start();
    // Points the client at another game server (HTTP and WebSocket on one base).
    void useServer(const QString &httpBase, const QString &wsBase);
    // Builds and starts the client; waits until its first connection, wherever, is open.
    bool startClient();
    // Hands a frame to the dispatcher as the connection would.
    void feed(const QString &frame);
    // Switches to the home interface as a "203" would.
    void enterHome();

    QStringList popupKinds() const;
    // The password stored for userName on the chosen server.
    QString storedPassword(const QString &userName) const;
    QStringList sent() const { return server.allFrames(); }

    // Frames arrive in order on one connection, so once a marker frame has arrived everything
    // sent before it has too; markers are left out of what these report.
    bool sync();
    // What step sent, in order; {"<no sync>"} when a marker never arrived.
    QStringList sentBy(const std::function<void()> &step);
    // What was sent since the previous call (since start for the first).
    QStringList sentSinceLastCheck();
    // The point a step starts from, once everything sent before it has arrived.
    int mark();
    // What was sent since that point, in order; {"<no sync>"} when a marker never arrived.
    QStringList sentSince(int mark);

private:
    QStringList withoutMarkers(QStringList frames) const;

    int m_markers = 0;
    qsizetype m_checked = 0;
};
