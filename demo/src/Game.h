#pragma once

#include "AccountStore.h"
#include "Commands.h"
#include "World.h"

#include <QList>
#include <QObject>
#include <QWebSocket>

#include <memory>

namespace demo {

class Session;

// The WebSocket side: connections, the login and creation frames, who is where.
class Game : public QObject
{
    Q_OBJECT

public:
    Game(World world, AccountStore *accounts, QObject *parent = nullptr);
    ~Game() override;

    void addConnection(std::unique_ptr<QWebSocket> socket);
    void setFightRoundMs(int ms) { m_fightRoundMs = ms; }
    int fightRoundMs() const { return m_fightRoundMs; }

    const World &world() const { return m_world; }
    QList<Session *> players() const;
    QList<const Session *> playersIn(const QString &room, const Session *except) const;
    Session *player(const QString &id) const;
    void sendToRoom(const QString &room, const QString &message, const Session *except);
    // To every player, but except (who may be null).
    void broadcast(const QString &message, const Session *except = nullptr);
    void save(Session *player);
    // The messages of the player's room, "mapName" first.
    void showRoom(Session *player);
    // Takes the player to room, telling both rooms; departure is what the old room sees (empty:
    // "<name>离开了。") and arrival what the player reads. Unless walking, a player on the home
    // page is brought into the world, where the client asks for the room itself.
    enum class Way { Walk, Travel };
    void moveTo(Session *player, const QString &room, const QString &departure,
                const QString &arrival, Way way = Way::Travel);
    int connectionCount() const { return int(m_sessions.size()); }

private:
    void onFrame(Session *session, const QString &frame);
    void login(Session *session, const QString &frame);
    void create(Session *session, const QString &frame);
    void startPlay(Session *session);
    void drop(Session *session);

    World m_world;
    AccountStore *m_accounts;
    QList<Session *> m_sessions;
    Commands m_commands;
    int m_fightRoundMs = 1200;
};

} // namespace demo
