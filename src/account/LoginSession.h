// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Seams.h"
#include "ui/Component.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class GameConnection;
class QWebSocket;

namespace account {

// The login that the game connection rests on, shared by the login button and by the reopening
// of a lost connection: the HTTP login request, then the login frame on the new connection under
// the user name. Only the newest login acts: starting one forgets any still under way, whose
// answer and frame are then dropped. It sits on the root, so it outlives the login interface,
// and keeps the last accepted user name and password in memory for the reopening.
class LoginSession : public ui::Component
{
    Q_OBJECT

public:
    enum class Outcome { Accepted, Refused, Updating, Unreadable, Unreachable };
    struct Answer
    {
        Outcome outcome = Outcome::Unreachable;
        QString message; // the server's text of a refusal
        QString token;   // "result" of an accepted answer, empty when the server sent none
    };
    using AnswerHandler = std::function<void(const Answer &)>;
    using FrameBuilder = std::function<QString()>;
    using Failed = std::function<void()>;

    LoginSession(ui::Node *root, const core::Seams &seams);

    // Starts a new login by posting the credentials; handler gets the answer unless a newer
    // login has started by then.
    void post(const QString &userName, const QString &passWord, AnswerHandler handler);
    // After an accepted answer, with the connection just reopened: FrameDelayMs later the frame
    // is built and travels on the connection held now, as soon as it is open. failed runs
    // instead when that connection ends first.
    void sendLoginFrame(FrameBuilder frame, Failed failed);
    // Forgets the login under way, if any: its answer and frame are dropped.
    void cancel();
    // The credentials of the last accepted login, used again when the connection is reopened.
    void remember(const QString &userName, const QString &passWord);

    // True while the newest login waits for its answer or its frame has not left.
    bool busy() const { return m_stage != Stage::Idle; }

    // What a login answer says; body is nullopt when no usable answer came.
    static Answer read(const std::optional<QByteArray> &body);

    // The session token of the last accepted login, empty when the server sent none. Kept in
    // memory only, for the life of this client.
    QString sessionToken() const { return m_sessionToken; }

    static constexpr int FrameDelayMs = 200;

signals:
    void busyChanged();

private:
    enum class Stage { Idle, Posting, Delaying, Sending };

    ::GameConnection *connectionOwner() const;
    void start();
    void setStage(Stage stage);
    void forgetTarget();
    void flush();
    void fail();
    void relogin();

    core::Seams m_seams;
    QString m_sessionToken;
    int m_generation = 0;
    Stage m_stage = Stage::Idle;
    QPointer<QWebSocket> m_target;
    FrameBuilder m_frame;
    Failed m_failed;
    QString m_userName;
    QString m_password;
    bool m_remembered = false;
};

} // namespace account
