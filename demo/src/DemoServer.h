#pragma once

#include "AccountStore.h"
#include "ServerSettings.h"

#include <QHostAddress>
#include <QHttpServer>
#include <QObject>

#include <memory>

namespace demo {

class Game;

// HTTP and the WebSocket upgrade on one port.
class DemoServer : public QObject
{
    Q_OBJECT

public:
    explicit DemoServer(ServerSettings settings, QObject *parent = nullptr);
    ~DemoServer() override;

    // Loads the world and the accounts and listens; false with *error when anything fails.
    bool start(const QHostAddress &host, quint16 port, QString *error);
    quint16 port() const { return m_port; }
    Game *game() const { return m_game.get(); }

private:
    void routes();
    void acceptWebSockets();

    ServerSettings m_settings;
    AccountStore m_accounts;
    QHttpServer m_http;
    std::unique_ptr<Game> m_game;
    quint16 m_port = 0;
};

} // namespace demo
