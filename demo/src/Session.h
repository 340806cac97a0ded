// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Character.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWebSocket>

#include <memory>

namespace demo {

class Sparring;

// One WebSocket connection and, once logged in, the player playing on it.
class Session : public QObject
{
    Q_OBJECT

public:
    // Frames a client may send in one burst, and per second after it.
    static constexpr int Burst = 100;
    static constexpr int PerSecond = 25;

    enum class State {
        Watching,      // the client's first connection, under "✔"
        AwaitLogin,    // under a user name, before a correct login frame
        AwaitCreation, // logged in, no character yet
        Playing,
        Closed,
    };

    Session(std::unique_ptr<QWebSocket> socket, const QString &user, State state,
            QObject *parent = nullptr);
    ~Session() override;

    const QString &user() const { return m_user; }
    // The occupant id of the player; the prefix keeps it apart from world ids and "root".
    QString id() const { return QStringLiteral("@") + m_user; }
    State state() const { return m_state; }
    QHostAddress peerAddress() const { return m_socket->peerAddress(); }
    void setState(State state) { m_state = state; }

    void send(const QString &message);
    // Restores a twentieth of each pool (at least one point), up to its maximum; whether any
    // pool changed.
    bool recover();
    void close();
    // Drops the connection without a closing handshake.
    void abort();

    // Play state, valid while Playing.
    Character character;
    QString room;
    int hp = 0;
    int nei = 0;
    int jing = 0;
    // Between the client's "enterMap" and "returnHome": the room view is in front.
    bool inWorld = false;
    // Just walked through an exit of the other-exits panel: the client follows that with "look",
    // which the room already shown answers.
    bool roomShownForLook = false;
    // The guarded exit whose password the player is being asked for.
    QString guardedExit;
    QPointer<Sparring> fight;

signals:
    void frameReceived(demo::Session *session, const QString &frame);
    void closed(demo::Session *session);

private:
    // Whether a frame may pass now; a flood is cut down to a steady rate.
    bool admit();

    std::unique_ptr<QWebSocket> m_socket;
    QString m_user;
    State m_state;
    QElapsedTimer m_clock;
    double m_allowance;
    bool m_warned = false;
};

} // namespace demo
