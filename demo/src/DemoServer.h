// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AccountStore.h"
#include "Database.h"
#include "ScriptStore.h"
#include "ScriptWriteQuota.h"
#include "ServerSettings.h"
#include "SessionTokens.h"

#include <QAbstractHttpServer>
#include <QHostAddress>

#include <memory>

namespace demo {

class ConnectionGuard;
class Game;

// HTTP and the WebSocket upgrade on one port. Requests are matched by hand rather than by
// QHttpServer's router, whose 6.4 patterns refuse a user name segment holding "%2F".
class DemoServer : public QAbstractHttpServer
{
    Q_OBJECT

public:
    explicit DemoServer(ServerSettings settings, QObject *parent = nullptr);
    ~DemoServer() override;

    // Loads the world, opens the database and listens; false with *error when anything fails.
    bool start(const QHostAddress &host, quint16 port, QString *error);
    quint16 port() const { return m_port; }
    Game *game() const { return m_game.get(); }
    AccountStore &accounts() { return m_accounts; }
    ConnectionGuard *guard() const { return m_guard; }
    ScriptWriteQuota &scriptQuota() { return m_scriptQuota; }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    void acceptWebSockets();
    // The script store's routes; false when the path is none of them.
    bool handleScriptStore(const QString &path, const QHttpServerRequest &request,
                           QTcpSocket *socket);

    ServerSettings m_settings;
    Database m_db;
    AccountStore m_accounts;
    ScriptStore m_scripts;
    SessionTokens m_tokens;
    ScriptWriteQuota m_scriptQuota;
    ConnectionGuard *m_guard = nullptr;
    std::unique_ptr<Game> m_game;
    quint16 m_port = 0;
};

} // namespace demo
