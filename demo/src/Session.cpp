// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Session.h"

#include "Messages.h"

namespace demo {

namespace {

// Commands are short; anything bigger is not a client of this game.
const qint64 kMaxFrameBytes = 8 * 1024;

} // namespace

Session::Session(std::unique_ptr<QWebSocket> socket, const QString &user, State state,
                 QObject *parent)
    : QObject(parent)
    , m_socket(std::move(socket))
    , m_user(user)
    , m_state(state)
    , m_allowance(Burst)
{
    m_clock.start();
    m_socket->setParent(nullptr);
    m_socket->setMaxAllowedIncomingFrameSize(kMaxFrameBytes);
    m_socket->setMaxAllowedIncomingMessageSize(kMaxFrameBytes);
    connect(m_socket.get(), &QWebSocket::textMessageReceived, this, [this](const QString &frame) {
        if (m_state != State::Closed && admit())
            emit frameReceived(this, frame);
    });
    connect(m_socket.get(), &QWebSocket::disconnected, this, [this] {
        if (m_state == State::Closed)
            return;
        m_state = State::Closed;
        emit closed(this);
    });
}

Session::~Session()
{
    if (m_socket)
        m_socket->disconnect(this);
}

bool Session::admit()
{
    // Nanoseconds, so frames that come less than a millisecond apart still earn their share.
    const qint64 elapsed = m_clock.nsecsElapsed();
    m_clock.start();
    m_allowance = qMin<double>(Burst, m_allowance + double(elapsed) * PerSecond / 1e9);
    // A flood is over once the sender has earned the whole burst back: a frame let through in
    // the middle of one must not bring another warning with the next refusal.
    if (m_allowance >= Burst)
        m_warned = false;
    if (m_allowance >= 1) {
        m_allowance -= 1;
        return true;
    }
    if (!m_warned) {
        m_warned = true;
        send(Messages::text(QStringLiteral("你的动作太快了，歇一歇再来吧。")));
    }
    return false;
}

bool Session::recover()
{
    const auto raise = [](int &pool, int max) {
        const int before = pool;
        pool = qMin(max, pool + qMax(1, max / 20));
        return pool != before;
    };
    // Every pool, not just the first that changes.
    const bool hpRaised = raise(hp, character.maxHp());
    const bool neiRaised = raise(nei, character.maxNei());
    const bool jingRaised = raise(jing, character.maxJing());
    return hpRaised || neiRaised || jingRaised;
}

void Session::send(const QString &message)
{
    if (m_state != State::Closed)
        m_socket->sendTextMessage(message);
}

void Session::close()
{
    if (m_state == State::Closed)
        return;
    m_state = State::Closed;
    m_socket->close(QWebSocketProtocol::CloseCodeNormal);
}

void Session::abort()
{
    m_state = State::Closed;
    m_socket->abort();
}

} // namespace demo
