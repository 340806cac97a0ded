// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AccountStore.h"
#include "Commands.h"
#include "World.h"

#include <QList>
#include <QObject>
#include <QTimer>
#include <QWebSocket>

#include <memory>

namespace demo {

class Session;

// The WebSocket side: connections, the login and creation frames, who is where. A connection
// that has not logged in is closed at its deadline (the client's first one, under "✔", is never
// used for anything after it opened), one address keeps only so many of them (a new one closes
// the oldest), and when the server is full the oldest of them all makes room.
class Game : public QObject
{
    Q_OBJECT

public:
    // The "✔" connection: the client only opens it, so its handshake is all it needs.
    static constexpr int DefaultWatchingDeadlineMs = 10 * 1000;
    // The login frame follows 0.2 s after the connection opens; the client itself waits 15 s.
    static constexpr int DefaultLoginDeadlineMs = 15 * 1000;
    static constexpr int DefaultMaxUnauthenticatedPerAddress = 8;
    // How often a player out of a fight recovers a little of each pool.
    static constexpr int DefaultRecoveryMs = 10 * 1000;

    Game(World world, AccountStore *accounts, QObject *parent = nullptr);
    ~Game() override;

    void addConnection(std::unique_ptr<QWebSocket> socket);
    // Closes the oldest connection that has not logged in; false when every one has.
    bool evictOldestUnauthenticated();
    void setLoginDeadlines(int watchingMs, int loginMs);
    void setMaxUnauthenticatedPerAddress(int count) { m_maxUnauthenticatedPerAddress = count; }
    void setFightRoundMs(int ms) { m_fightRoundMs = ms; }
    int fightRoundMs() const { return m_fightRoundMs; }
    void setRecoveryMs(int ms);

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
    void evict(Session *session);
    // One recovery tick: each player out of a fight recovers, and is sent "hp" when a pool moved.
    void recover();

    World m_world;
    AccountStore *m_accounts;
    QList<Session *> m_sessions;
    Commands m_commands;
    int m_fightRoundMs = 1200;
    QTimer *m_recovery;
    int m_watchingDeadlineMs = DefaultWatchingDeadlineMs;
    int m_loginDeadlineMs = DefaultLoginDeadlineMs;
    int m_maxUnauthenticatedPerAddress = DefaultMaxUnauthenticatedPerAddress;
};

} // namespace demo
