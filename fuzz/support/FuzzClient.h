// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Client.h"
#include "core/DeploymentSettings.h"
#include "core/HttpClient.h"
#include "core/Preferences.h"
#include "support/MemoryCredentialStore.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace ui {
class Button;
class InputField;
class Node;
class Toggle;
} // namespace ui

// The whole headless client for one fuzz input: preferences in a temporary file, credentials in
// memory, and no game server (the connection to 127.0.0.1:1 is refused, so sends are dropped).
// Inputs reach it the way the network and the player's taps do.
class FuzzClient
{
public:
    // Where an input starts; each place includes the ones before it.
    enum class Place { Login, Home, Room, InlineFight, BattlePage };

    // How many inputs one client serves before a fresh one is built (see the frame targets).
    static constexpr int InputsPerClient = 100;

    // The one application object of a fuzz target (unless it made one), quiet logging; call
    // from LLVMFuzzerInitialize.
    static void initialize();

    // How many HTTP answers the client has finished handling since the program started.
    static int answersHandled();

    // httpBase: where the login, the identity check and the script store go.
    explicit FuzzClient(const QString &httpBase = QStringLiteral("http://127.0.0.1:1"));
    ~FuzzClient();

    Client &client() { return *m_client; }
    core::Preferences &preferences() { return *m_preferences; }

    // A frame from the server, as the connection hands it to the dispatcher.
    void feed(const QString &frame);
    void feed(const char *frame) { feed(QString::fromUtf8(frame)); }
    // Walks the client to place with the frames a server would send on the way; also brings a
    // client that earlier inputs moved elsewhere back (while its home interface stands).
    void reach(Place place);
    // The stored combat layout (0 inline, 1 battle page), read at each combat message.
    void setLayout(int fightPlane);
    // Runs what the event loop has queued (deferred deletes, zero timers, network events).
    void settle();

    // What the player can reach now: nodes of the kind shown in the live scene, in tree order.
    QList<ui::Button *> liveButtons() const;
    QList<ui::InputField *> liveFields() const;
    QList<ui::Toggle *> liveToggles() const;

private:
    template <class T> QList<T *> live() const;

    QTemporaryDir m_dir;
    core::DeploymentSettings m_deployment;
    std::unique_ptr<core::Preferences> m_preferences;
    core::MemoryCredentialStore m_credentials;
    core::HttpClient m_http;
    std::unique_ptr<Client> m_client;
};
