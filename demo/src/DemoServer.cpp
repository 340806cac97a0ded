// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DemoServer.h"

#include "ConnectionGuard.h"
#include "Game.h"
#include "HttpApi.h"
#include "ScriptApi.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QLoggingCategory>

// Starts the server's parts in order and routes each HTTP request by its path and method.
// handleRequest() returns true once a request is dealt with; false leads to missingHandler() and a
// 404. A WebSocket request passes through it unanswered, and the finished upgrade arrives in
// acceptWebSockets(), which tells the guard and then gives the socket to the game. start() must
// succeed before anything is served, as it creates both the game and the guard.
Q_LOGGING_CATEGORY(lcServer, "jianghu.demo.server")

namespace demo {

namespace {

// A script of 4000 Chinese characters, percent-encoded, is about 36 KB.
const qsizetype kMaxBodyBytes = ConnectionGuard::MaxBodyBytes;

// Returns the first header whose name matches in any letter case, or an empty array when there is
// none, so callers can compare the result without a separate check.
QByteArray header(const QHttpServerRequest &request, const QByteArray &name)
{
    for (const auto &[key, value] : request.headers()) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

} // namespace

// Both stores are built on m_db, so the header must declare m_db before them. The database itself
// is opened only in start().
DemoServer::DemoServer(ServerSettings settings, QObject *parent)
    : QAbstractHttpServer(parent)
    , m_settings(std::move(settings))
    , m_accounts(m_db)
    , m_scripts(m_db)
{}

// Defined here and not in the header, where Game is only declared: unique_ptr needs the full type
// to delete it.
DemoServer::~DemoServer() = default;

bool DemoServer::start(const QHostAddress &host, quint16 port, QString *error)
{
    // Read before the database is opened, so a bad world file fails the start without touching
    // stored data.
    auto world = World::fromFile(m_settings.worldPath, error);
    if (!world)
        return false;
    if (!m_db.open(m_settings.databasePath, error))
        return false;
    // The imports need the open, migrated database, and they finish before the port is opened, so
    // no client sees the data half taken in.
    if (!m_accounts.importJson(m_settings.accountsPath, error))
        return false;
    if (!m_scripts.importJson(m_settings.scriptsPath, error))
        return false;
    m_game = std::make_unique<Game>(std::move(*world), &m_accounts);
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this,
            &DemoServer::acceptWebSockets);
    // Held by a unique_ptr until listening has worked, so the failure path below deletes it and
    // m_guard stays null.
    auto guard = std::make_unique<ConnectionGuard>();
    if (!guard->listen(host, port)) {
        *error = QStringLiteral("cannot listen on %1:%2: %3")
                     .arg(host.toString())
                     .arg(port)
                     .arg(guard->errorString());
        return false;
    }
    // Asked of the socket, not copied from the argument: with port 0 the system picks a free one.
    m_port = guard->serverPort();
    guard->setUnauthenticatedEviction([this] { return m_game->evictOldestUnauthenticated(); });
    // bind() makes the HTTP server the guard's parent, which then deletes it; m_guard is only a
    // plain pointer to it.
    m_guard = guard.release();
    bind(m_guard);
    qCInfo(lcServer).noquote() << "listening on" << host.toString() << m_port << "with"
                               << m_game->world().roomCount() << "rooms";
    return true;
}

bool DemoServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // Kept percent-encoded, so a "%2F" inside a user name is not taken for a path separator.
    const QString path = request.url().path(QUrl::FullyEncoded);
    const bool post = request.method() == QHttpServerRequest::Method::Post;

    if (path.startsWith(QLatin1String("/wsTest/"))) {
        // Qt 6.4 hands an upgrade over only when it was handled and nothing was written. Without
        // "Connection: Upgrade" it is a plain request, which must get an answer.
        if (header(request, "upgrade").compare("websocket", Qt::CaseInsensitive) == 0 &&
            header(request, "connection").toLower().contains("upgrade"))
            return true;
        makeResponder(request, socket).write(QHttpServerResponder::StatusCode::BadRequest);
        return true;
    }
    if (path == QLatin1String("/tavo/login/login") && post) {
        auto responder = makeResponder(request, socket);
        if (request.body().size() > kMaxBodyBytes) {
            responder.write(QHttpServerResponder::StatusCode::PayloadTooLarge);
            return true;
        }
        // No status is passed, so whatever login() returns goes out as HTTP 200; the client has to
        // read the outcome from the JSON.
        responder.write(QJsonDocument(
            HttpApi::login(m_accounts, m_tokens, request.body(), request.remoteAddress())));
        return true;
    }
    if (path == QLatin1String("/eid/check") && post) {
        bool authorized = false;
        const QJsonObject answer =
            HttpApi::identityCheck(m_settings.appcode, header(request, "authorization"),
                                   request.url().query(QUrl::FullyEncoded).toUtf8(), &authorized);
        makeResponder(request, socket)
            .write(QJsonDocument(answer), authorized
                                              ? QHttpServerResponder::StatusCode::Ok
                                              : QHttpServerResponder::StatusCode::Unauthorized);
        return true;
    }
    if (path.startsWith(QLatin1String("/tavo/tavoAi/")))
        return handleScriptStore(path, request, socket);
    return false;
}

bool DemoServer::handleScriptStore(const QString &path, const QHttpServerRequest &request,
                                   QTcpSocket *socket)
{
    const bool post = request.method() == QHttpServerRequest::Method::Post;
    const bool get = request.method() == QHttpServerRequest::Method::Get;
    const QByteArray query = request.url().query(QUrl::FullyEncoded).toUtf8();
    // Tested before the route lookup, so an oversized POST gets 413 even on a path that is no
    // route.
    if (post && request.body().size() > kMaxBodyBytes) {
        makeResponder(request, socket).write(QHttpServerResponder::StatusCode::PayloadTooLarge);
        return true;
    }
    enum class Route { List, Delete, Add, Status, OffLine };
    struct Handled
    {
        Route route;
        bool post; // else GET
    };
    static const QHash<QString, Handled> routes{
        {QStringLiteral("/tavo/tavoAi/list"), {Route::List, false}},
        {QStringLiteral("/tavo/tavoAi/veskDeleteById"), {Route::Delete, false}},
        {QStringLiteral("/tavo/tavoAi/addVesk"), {Route::Add, true}},
        {QStringLiteral("/tavo/tavoAi/veskStatus"), {Route::Status, true}},
        {QStringLiteral("/tavo/tavoAi/startVesk"), {Route::OffLine, true}}};
    const auto route = routes.constFind(path);
    // A known path with the wrong method is treated like an unknown one: GET on addVesk ends as a
    // 404, before the token is looked at.
    if (route == routes.constEnd() || (route->post ? !post : !get))
        return false;
    // The session token of the HTTP login says who asks; a user name in the request proves
    // nothing.
    const std::optional<QString> user = m_tokens.userFor(header(request, "authorization"));
    if (!user) {
        makeResponder(request, socket)
            .write(QJsonDocument(QJsonObject{
                       {QLatin1String("code"), QLatin1String("401")},
                       {QLatin1String("message"), QStringLiteral("登录已失效，请重新登录")}}),
                   QHttpServerResponder::StatusCode::Unauthorized);
        return true;
    }
    ScriptApi api(m_scripts, m_accounts, m_scriptQuota);
    QJsonObject answer;
    // GET routes read their arguments from the query and POST routes from the body. There is no
    // default case, so compilers can warn when a new Route is not handled.
    switch (route->route) {
    case Route::List:
        answer = api.list(query, *user);
        break;
    case Route::Delete:
        answer = api.remove(query, *user);
        break;
    case Route::Add:
        answer = api.add(request.body(), *user);
        break;
    case Route::Status:
        answer = api.setStatus(request.body(), *user);
        break;
    case Route::OffLine:
        answer = api.startOffLine(request.body(), *user, request.remoteAddress());
        break;
    }
    makeResponder(request, socket).write(QJsonDocument(answer));
    return true;
}

void DemoServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

void DemoServer::acceptWebSockets()
{
    // Takes everything that is waiting, so several upgrades announced close together are all
    // served by one call.
    while (hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> socket = nextPendingWebSocketConnection();
        if (!socket)
            continue;
        // Only now is the connection a WebSocket; until here the guard judged its requests.
        m_guard->confirmUpgrade(socket->peerAddress(), socket->peerPort());
        // Must follow confirmUpgrade(): the move leaves socket empty, and its peer address and
        // port could no longer be read.
        m_game->addConnection(std::move(socket));
    }
}

} // namespace demo
