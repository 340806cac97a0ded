// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "account/LoginSession.h"

#include "core/ClientRoot.h"
#include "core/FieldSeparator.h"
#include "core/GameConnection.h"
#include "core/HttpClient.h"
#include "core/InfoMessage.h"
#include "core/JsonRead.h"
#include "core/Logging.h"
#include "core/MalformedMessage.h"
#include "core/SendToServer.h"
#include "core/ServerList.h"

#include <QTimer>
#include <QWebSocket>

namespace account {

namespace {

// A token travels in a header: only the characters of an RFC 6750 bearer token, and not endless.
QString tokenOf(const QJsonObject &answer)
{
    // A missing or non-text result becomes an empty string, which means no token; the login itself
    // still counts as accepted.
    const QString token = answer.value(QLatin1String("result")).toString();
    // A token of 512 characters passes and one of 513 is dropped whole, not shortened.
    if (token.isEmpty() || token.size() > 512)
        return {};
    for (const QChar c : token) {
        // isLetterOrNumber also accepts letters outside ASCII, such as é (233), so the limit of
        // 128 is needed as well.
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && !QStringView(u"-._~+/=").contains(c))
            return {};
    }
    return token;
}

} // namespace

LoginSession::LoginSession(ui::Node *root, const core::Seams &seams)
    : ui::Component(root)
    , m_seams(seams)
{
    // The connection is looked up when the root starts, so its component may be added after this
    // one.
    connect(root, &ui::Node::started, this, &LoginSession::start);
}

void LoginSession::start()
{
    if (::GameConnection *ws = connectionOwner()) {
        // Sends a frame whose delay ended while the socket was still opening.
        connect(ws, &::GameConnection::opened, this, &LoginSession::flush);
        connect(ws, &::GameConnection::reconnectRequested, this, &LoginSession::relogin);
    }
}

::GameConnection *LoginSession::connectionOwner() const
{
    return node()->component<::GameConnection>();
}

LoginSession::Answer LoginSession::read(const std::optional<QByteArray> &body)
{
    // No body at all means that no answer came, unlike a body that cannot be parsed, which ends in
    // the catch below.
    if (!body)
        return {Outcome::Unreachable, {}, {}};
    try {
        const QJsonObject answer = core::json::parseObject(QString::fromUtf8(*body));
        const QString code = core::json::text(answer, QStringLiteral("code"));
        // 200 and 202 accept and 400 refuses with the server's message; any other readable code,
        // such as 500, counts as updating.
        if (code == QLatin1String("200") || code == QLatin1String("202"))
            return {Outcome::Accepted, {}, tokenOf(answer)};
        if (code == QLatin1String("400"))
            return {Outcome::Refused, core::json::text(answer, QStringLiteral("message")), {}};
        return {Outcome::Updating, {}, {}};
    } catch (const core::MalformedMessage &fault) {
        qCDebug(lcHttp) << "login answer unreadable:" << fault.reason();
        return {Outcome::Unreadable, {}, {}};
    }
}

void LoginSession::post(const QString &userName, const QString &passWord, AnswerHandler handler)
{
    // Makes this the newest login. If login 1 is waiting when login 2 starts, the answer to 1
    // finds generation 2 and its handler is not called.
    const int generation = ++m_generation;
    // A frame still waiting from an earlier login must not go out during this one.
    forgetTarget();
    setStage(Stage::Posting);
    const QUrl url(ClientRoot::of(node())->servers()->httpBase() +
                   QStringLiteral("/tavo/login/login"));
    const core::HttpClient::Fields fields{{QStringLiteral("userName"), userName},
                                          {QStringLiteral("passWord"), passWord}};
    m_seams.http->postForm(
        url, fields, {}, this,
        [this, generation, handler = std::move(handler)](const std::optional<QByteArray> &body) {
            if (generation != m_generation) {
                qCDebug(lcHttp) << "login answer dropped: a newer login has started";
                return;
            }
            const Answer answer = read(body);
            // Stored before the handler runs, so the handler already works with the new token.
            // Other outcomes leave the previous token in place.
            if (answer.outcome == Outcome::Accepted)
                m_sessionToken = answer.token;
            handler(answer);
            // The handler may have gone on to the frame; otherwise this login is over.
            if (generation == m_generation && m_stage == Stage::Posting)
                setStage(Stage::Idle);
        },
        core::HttpClient::Wait::Limited);
}

void LoginSession::sendLoginFrame(FrameBuilder frame, Failed failed)
{
    forgetTarget();
    ::GameConnection *ws = connectionOwner();
    // The caller must have reopened the connection already, since the frame is bound to the socket
    // found here. Without one, the flush after the delay reports failure.
    m_target = ws ? ws->webSocket.data() : nullptr;
    m_frame = std::move(frame);
    m_failed = std::move(failed);
    setStage(Stage::Delaying);
    if (QWebSocket *target = m_target) {
        // One broken connection can raise both signals; fail acts on the first and ignores the
        // second.
        connect(target, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
                &LoginSession::fail);
        connect(target, &QWebSocket::disconnected, this, &LoginSession::fail);
    }
    const int generation = m_generation;
    QTimer::singleShot(FrameDelayMs, this, [this, generation] {
        // The generation catches a cancel or a new post during the delay; the stage catches a
        // socket that failed meanwhile, which leaves the generation unchanged.
        if (generation != m_generation || m_stage != Stage::Delaying)
            return;
        setStage(Stage::Sending);
        flush();
    });
}

void LoginSession::cancel()
{
    // Does not stop a running request or timer, but makes both ignore their result. No failure is
    // reported, and the remembered credentials stay.
    ++m_generation;
    forgetTarget();
    setStage(Stage::Idle);
}

void LoginSession::remember(const QString &userName, const QString &passWord)
{
    m_userName = userName;
    m_password = passWord;
    m_remembered = true;
}

void LoginSession::flush()
{
    // Both the timer and the opened event come here, and the later one sends. A socket open after
    // 50 ms waits for the timer at 200 ms; one that opens after 350 ms sends from its event.
    if (m_stage != Stage::Sending)
        return;
    QWebSocket *target = m_target;
    if (!target || target->state() == QAbstractSocket::UnconnectedState ||
        target->state() == QAbstractSocket::ClosingState) {
        fail();
        return;
    }
    // Still opening: the frame leaves with its open event, never on an older connection.
    if (target->state() != QAbstractSocket::ConnectedState ||
        connectionOwner()->openSocket() != target)
        return;
    // Built before forgetTarget, which clears the builder.
    const QString frame = m_frame();
    forgetTarget();
    // Idle before sending, so a further opened event cannot send the frame twice.
    setStage(Stage::Idle);
    sendToServer(node(), frame);
}

void LoginSession::fail()
{
    if (m_stage != Stage::Delaying && m_stage != Stage::Sending)
        return;
    qCDebug(lcNet) << "login frame not sent: the new connection did not open";
    // Taken out first because forgetTarget clears it, and called last so that it finds the session
    // idle and may start a new login.
    const Failed failed = std::move(m_failed);
    forgetTarget();
    setStage(Stage::Idle);
    if (failed)
        failed();
}

void LoginSession::forgetTarget()
{
    // Without this, the closing of an abandoned socket would count as the failure of the next
    // login's frame.
    if (m_target)
        disconnect(m_target, nullptr, this, nullptr);
    m_target = nullptr;
    // Dropping both callbacks also releases what they captured, such as the accepted name and
    // password.
    m_frame = nullptr;
    m_failed = nullptr;
}

void LoginSession::relogin()
{
    ::GameConnection *ws = connectionOwner();
    if (!m_remembered) {
        // No login to repeat: reopen under the same name.
        ws->close();
        ws->open(ws->userName);
        return;
    }
    // Uses the same post as the player's login, so whichever starts later supersedes the other.
    post(m_userName, m_password, [this](const Answer &answer) {
        ::GameConnection *ws = connectionOwner();
        switch (answer.outcome) {
        case Outcome::Accepted:
            // As in Login::accept, the socket is replaced before the frame is bound to it.
            ws->close();
            ws->open(m_userName);
            // A connection that does not open is the owner's to retry.
            sendLoginFrame([this] { return m_userName + core::fieldSeparator() + m_password; }, {});
            break;
        case Outcome::Refused:
            if (ClientRoot *root = ClientRoot::of(node()); root && root->infoMessage())
                root->infoMessage()->showNotification(InfoMessage::answerTitle, answer.message);
            ws->reloginRefused();
            break;
        // Updating, unreadable and unreachable say nothing about the credentials, so the
        // connection hears of a failure, not a refusal.
        default:
            ws->reloginFailed();
            break;
        }
    });
}

void LoginSession::setStage(Stage stage)
{
    // Compared before and after, so a step between two busy stages emits nothing.
    const bool wasBusy = busy();
    m_stage = stage;
    if (busy() != wasBusy)
        emit busyChanged();
}

} // namespace account
