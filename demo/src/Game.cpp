// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game.h"

#include "Messages.h"
#include "Panels.h"
#include "Progress.h"
#include "RoomView.h"
#include "Session.h"

#include <QJsonObject>
#include <QLoggingCategory>
#include <QTimer>
#include <QUrl>

// Runs the shared world: it owns the list of sessions, takes each from connection to login,
// character creation and play, and tells players about one another. Frames enter through
// onFrame(), which picks the handler by the session's state. login() and create() both end in
// startPlay(), and drop() is the one way out, saving a playing character and announcing the
// departure. m_sessions stays in order of arrival, which the eviction of old connections relies
// on.
Q_LOGGING_CATEGORY(lcGame, "jianghu.demo.game")

namespace demo {

namespace {

const QString kCheck = QStringLiteral("\u2714");
const int kMaxUserChars = 32;
const int kStartMoney = 30;

// The user name is the last path segment after "/wsTest/", percent-decoded as UTF-8.
std::optional<QString> userFromPath(const QUrl &url)
{
    // Left encoded until the segment is cut out: "/wsTest/a%2Fb" names the user "a/b", while a
    // bare second slash is refused.
    const QString path = url.path(QUrl::FullyEncoded);
    const QString prefix = QStringLiteral("/wsTest/");
    if (!path.startsWith(prefix))
        return std::nullopt;
    const QString segment = path.mid(prefix.size());
    if (segment.isEmpty() || segment.contains(QLatin1Char('/')))
        return std::nullopt;
    const QString user = QUrl::fromPercentEncoding(segment.toLatin1());
    // Bytes that are not valid UTF-8 decode to the replacement character, so different broken
    // names could end up as the same user. The limit counts UTF-16 units.
    if (user.isEmpty() || user.size() > kMaxUserChars || user.contains(QChar::ReplacementCharacter))
        return std::nullopt;
    return user;
}

// The progress flag of a character that has had the beginner's greeting.
const QString kGreetedFlag = QStringLiteral("greeted");

QString systemLine(const QString &text)
{
    return Messages::json(QStringLiteral("messageInfo"),
                          QJsonObject{{QLatin1String("id"), QLatin1String("root")},
                                      {QLatin1String("changleName"), QStringLiteral("【系统】")},
                                      {QLatin1String("nickName"), QString()},
                                      {QLatin1String("message"), text}});
}

// AwaitCreation does not count: its password has been accepted, so neither the deadline nor an
// eviction touches a player who is still making a character.
bool unauthenticated(const Session *session)
{
    return session->state() == Session::State::Watching ||
           session->state() == Session::State::AwaitLogin;
}

} // namespace

Game::Game(World world, AccountStore *accounts, QObject *parent)
    : QObject(parent)
    , m_world(std::move(world))
    , m_accounts(accounts)
    , m_commands(*this)
    , m_recovery(new QTimer(this))
{
    connect(m_recovery, &QTimer::timeout, this, &Game::recover);
    m_recovery->start(DefaultRecoveryMs);
}

void Game::setRecoveryMs(int ms)
{
    m_recovery->start(ms);
}

void Game::recover()
{
    for (Session *s : std::as_const(m_sessions)) {
        // A fight sends the bars itself, round by round.
        if (s->state() != Session::State::Playing || s->fight)
            continue;
        if (s->recover())
            s->send(Panels::hp(*s));
    }
}

Game::~Game()
{
    // Sessions may still close while this object is being torn down, and drop() must not then run
    // on members that are already gone.
    for (Session *s : std::as_const(m_sessions))
        s->disconnect(this);
}

void Game::addConnection(std::unique_ptr<QWebSocket> socket)
{
    const auto user = userFromPath(socket->requestUrl());
    if (!user) {
        qCDebug(lcGame) << "refused a connection to" << socket->requestUrl().path();
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
        // The close handshake still needs the event loop, so the socket is released from the
        // unique_ptr and deleted later, not at the end of this scope.
        socket.release()->deleteLater();
        return;
    }
    // A connection whose user name is just the check mark never logs in: onFrame() ignores its
    // frames, and it lives until its own deadline or an eviction.
    const auto state = *user == kCheck ? Session::State::Watching : Session::State::AwaitLogin;
    // Read now, because the socket is moved into the session further down.
    const QHostAddress peer = socket->peerAddress();
    // One address keeps only so many connections that have not logged in: the oldest goes.
    QList<Session *> waiting;
    for (Session *s : std::as_const(m_sessions)) {
        if (unauthenticated(s) &&
            s->peerAddress().isEqual(peer, QHostAddress::ConvertV4MappedToIPv4))
            waiting.append(s);
    }
    // Leaves room for the newcomer: with a limit of 4 and 5 waiting, i runs over 0 and 1, so 3
    // stay and the new one makes 4. With 3 waiting the bound is -1 and nobody is closed.
    for (qsizetype i = 0; i <= waiting.size() - m_maxUnauthenticatedPerAddress; ++i) {
        qCInfo(lcGame).noquote() << peer.toString()
                                 << "has too many connections not logged in: closing its oldest";
        evict(waiting.at(i));
    }
    auto *session = new Session(std::move(socket), *user, state, this);
    m_sessions.append(session);
    connect(session, &Session::frameReceived, this, &Game::onFrame);
    connect(session, &Session::closed, this, &Game::drop);
    const int deadline =
        state == Session::State::Watching ? m_watchingDeadlineMs : m_loginDeadlineMs;
    // Measured from the connection and not renewed by failed attempts. The session is the timer's
    // context, so the lambda cannot run after its deletion.
    QTimer::singleShot(deadline, session, [this, session] {
        if (!unauthenticated(session))
            return;
        qCDebug(lcGame).noquote() << "closing a connection that did not log in in time";
        drop(session);
    });
}

void Game::setLoginDeadlines(int watchingMs, int loginMs)
{
    // Applies to later connections; timers already running keep the deadline they were started
    // with.
    m_watchingDeadlineMs = watchingMs;
    m_loginDeadlineMs = loginMs;
}

bool Game::evictOldestUnauthenticated()
{
    // The list is in the order the connections arrived.
    for (Session *s : std::as_const(m_sessions)) {
        if (unauthenticated(s)) {
            // Must be followed by the return: evict() removes the session from the list being
            // walked.
            evict(s);
            return true;
        }
    }
    return false;
}

void Game::evict(Session *session)
{
    // At once, so the connection no longer counts against any cap.
    session->abort();
    // Does nothing if abort() has already led here through the closed signal. The pointer is still
    // valid then, as drop() deletes later.
    drop(session);
}

void Game::onFrame(Session *session, const QString &frame)
{
    switch (session->state()) {
    case Session::State::Watching:
    case Session::State::Closed:
        return;
    case Session::State::AwaitLogin:
        login(session, frame);
        return;
    case Session::State::AwaitCreation:
        create(session, frame);
        return;
    case Session::State::Playing:
        m_commands.run(session, frame);
        return;
    }
}

void Game::login(Session *session, const QString &frame)
{
    // The connection names the user, so everything after "<user>✔" is the password, "✔" or not.
    const QString head = session->user() + kCheck;
    // A frame that does not start with the connection's own user name is turned down without
    // asking the account store.
    const AccountStore::Login verdict =
        frame.startsWith(head) ? m_accounts->checkLogin(session->user(), frame.mid(head.size()),
                                                        session->peerAddress())
                               : AccountStore::Login::WrongPassword;
    if (verdict != AccountStore::Login::Accepted) {
        // The state stays AwaitLogin, so the client may try again on the same connection until the
        // deadline.
        session->send(
            Messages::plain(QStringLiteral("201"), verdict == AccountStore::Login::Throttled
                                                       ? QStringLiteral("尝试次数过多，请稍后再试")
                                                       : QStringLiteral("登录失败")));
        return;
    }
    // A new login takes over from an older connection of the same account.
    for (Session *other : m_sessions) {
        // Only sessions past the password check are replaced; others that merely name the same
        // user are left alone.
        if (other != session && other->user() == session->user() &&
            (other->state() == Session::State::Playing ||
             other->state() == Session::State::AwaitCreation)) {
            other->send(Messages::text(QStringLiteral("你的账号在别处登录了。")));
            // Comes before startPlay(), because drop() saves the older session's character and the
            // new session then loads that latest state. The break is needed, as the list has just
            // changed.
            drop(other);
            break;
        }
    }
    if (m_accounts->character(session->user())) {
        startPlay(session);
    } else {
        session->setState(Session::State::AwaitCreation);
        session->send(Messages::bare(QStringLiteral("202")));
    }
}

void Game::create(Session *session, const QString &frame)
{
    QString reason;
    auto character = Character::fromCreationFields(frame.split(kCheck), &reason);
    // A taken name empties the optional, so it leaves by the same refusal as malformed fields. The
    // state stays AwaitCreation and the client can send another character.
    if (character && m_accounts->characterNameTaken(character->name)) {
        reason = QStringLiteral("这个名字已经有人用了。");
        character.reset();
    }
    if (!character) {
        session->send(Messages::plain(QStringLiteral("201"), reason));
        return;
    }
    character->money = kStartMoney;
    // Play starts only from a stored character: startPlay() reads it back from the account store
    // instead of being handed this one.
    if (!m_accounts->setCharacter(session->user(), *character)) {
        session->send(
            Messages::plain(QStringLiteral("201"), QStringLiteral("角色没能保存，请稍后再试。")));
        return;
    }
    startPlay(session);
}

void Game::startPlay(Session *session)
{
    Session &s = *session;
    // Dereferenced without a check, so a caller must know that the character exists: login() has
    // just looked it up and create() has just stored it.
    s.character = *m_accounts->character(s.user());
    // A stored room that the world no longer has is replaced by the start room, which keeps
    // showRoom() from getting a null room.
    s.room = m_world.room(s.character.room) ? s.character.room : m_world.startRoom();
    // Stored 0 means full: characters from before health was kept start rested.
    s.hp = s.character.hp > 0 ? qMin(s.character.hp, s.character.maxHp()) : s.character.maxHp();
    // With a maximum of 100, a stored 0 gives 100, 40 stays 40 and 150 is cut to 100.
    s.nei =
        s.character.nei > 0 ? qMin(s.character.nei, s.character.maxNei()) : s.character.maxNei();
    // Not restored from the character: it is full at each login.
    s.jing = s.character.maxJing();
    // Makes the first moveTo() send enterMap, unless that move is a walk.
    s.inWorld = false;
    Progress::visit(s.character, s.room);
    s.setState(Session::State::Playing);
    s.send(Messages::bare(QStringLiteral("203")));
    s.send(Panels::hp(s));
    // The beginner's greeting comes once in a character's life: a login after a dropped
    // connection (or a restart of the server) must not repeat it.
    if (!Progress::has(s.character, kGreetedFlag)) {
        // Set and saved before the greeting is sent, so a connection lost right after it does not
        // bring the greeting back.
        Progress::set(s.character, kGreetedFlag);
        save(session);
        s.send(Messages::text(
            QStringLiteral("欢迎来到%1，%2！点「闯荡江湖」四处走走，点「任务」看看能做些什么。")
                .arg(m_world.title(), s.character.name)));
    }
    sendToRoom(s.room, RoomView::occupant(QStringLiteral("mapDataUser"), s.character.name, s.id()),
               &s);
    sendToRoom(s.room, Messages::text(QStringLiteral("%1走了过来。").arg(s.character.name)), &s);
    // The others hear of it; the player needs no chat line about their own arrival.
    broadcast(systemLine(QStringLiteral("%1进入了江湖。").arg(s.character.name)), &s);
}

void Game::drop(Session *session)
{
    const qsizetype index = m_sessions.indexOf(session);
    // Lets drop() be called twice for one session: close() below may emit closed and come back
    // here, and the list no longer holds the session by then.
    if (index < 0)
        return;
    m_sessions.removeAt(index);
    // Noted before close(), which may change the state.
    const bool wasPlaying = session->state() == Session::State::Playing;
    session->close();
    if (wasPlaying) {
        save(session);
        sendToRoom(session->room, Messages::plain(QStringLiteral("remove"), session->id()),
                   session);
        sendToRoom(session->room,
                   Messages::text(QStringLiteral("%1离开了。").arg(session->character.name)),
                   session);
        broadcast(systemLine(QStringLiteral("%1离开了江湖。").arg(session->character.name)));
    }
    // Deleted later because this can run inside one of the session's own signals, with its code
    // still on the stack.
    session->deleteLater();
}

// Builds a new list on each call, so senders can loop over it even if m_sessions changes
// meanwhile. Sessions still logging in or creating a character are left out, and so get no room or
// chat messages.
QList<Session *> Game::players() const
{
    QList<Session *> out;
    for (Session *s : m_sessions) {
        if (s->state() == Session::State::Playing)
            out.append(s);
    }
    return out;
}

QList<const Session *> Game::playersIn(const QString &room, const Session *except) const
{
    QList<const Session *> out;
    for (const Session *s : players()) {
        if (s != except && s->room == room)
            out.append(s);
    }
    return out;
}

// Finds playing sessions only; the result is null for an id that has left or is not in play yet.
Session *Game::player(const QString &id) const
{
    for (Session *s : players()) {
        if (s->id() == id)
            return s;
    }
    return nullptr;
}

void Game::sendToRoom(const QString &room, const QString &message, const Session *except)
{
    for (Session *s : players()) {
        if (s != except && s->room == room)
            s->send(message);
    }
}

void Game::broadcast(const QString &message, const Session *except)
{
    for (Session *s : players()) {
        if (s != except)
            s->send(message);
    }
}

void Game::save(Session *player)
{
    Character &c = player->character;
    c.room = player->room;
    // 0 stands for full; a beaten character keeps at least one point.
    c.hp = player->hp >= c.maxHp() ? 0 : qMax(1, player->hp);
    c.nei = player->nei >= c.maxNei() ? 0 : qMax(1, player->nei);
    m_accounts->setCharacter(player->user(), c);
}

void Game::showRoom(Session *p)
{
    // Dereferenced below, so the player's room must exist in the world. startPlay() sees to that
    // at login; whoever calls moveTo() must pass an existing room.
    const World::Room *room = m_world.room(p->room);
    for (const QString &message : RoomView::run(m_world, *room, playersIn(p->room, p)))
        p->send(message);
}

void Game::moveTo(Session *p, const QString &room, const QString &departure, const QString &arrival,
                  Way way)
{
    const QString name = p->character.name;
    // A move to the room the player is already in announces nothing, but still saves and shows the
    // view.
    if (room != p->room) {
        // The old room is told before p->room changes and the new room after, each without the
        // player.
        sendToRoom(p->room, Messages::plain(QStringLiteral("remove"), p->id()), p);
        sendToRoom(p->room,
                   Messages::text(departure.isEmpty() ? QStringLiteral("%1离开了。").arg(name)
                                                      : departure),
                   p);
        p->room = room;
        // Belongs to the room just left and must not carry over to the next.
        p->guardedExit.clear();
        Progress::visit(p->character, room);
        sendToRoom(room, RoomView::occupant(QStringLiteral("mapDataUser"), name, p->id()), p);
        sendToRoom(room, Messages::text(QStringLiteral("%1走了过来。").arg(name)), p);
    }
    // Saved on every move, so a server that stops without warning brings the player back to this
    // room.
    save(p);
    if (!arrival.isEmpty())
        p->send(Messages::text(arrival));
    if (p->inWorld || way == Way::Walk) {
        showRoom(p);
    } else {
        // The client answers with "look" once the room view is in front.
        p->inWorld = true;
        p->send(Messages::bare(QStringLiteral("enterMap")));
        p->send(Panels::hp(*p));
    }
}

} // namespace demo
