#include "DemoServer.h"

#include "Game.h"
#include "HttpApi.h"
#include "ScriptApi.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcServer, "jianghu.demo.server")

namespace demo {

namespace {

// Form bodies of this game are a few hundred bytes at most.
const qsizetype kMaxBodyBytes = 16 * 1024;

QByteArray header(const QHttpServerRequest &request, const QByteArray &name)
{
    for (const auto &[key, value] : request.headers()) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

} // namespace

DemoServer::DemoServer(ServerSettings settings, QObject *parent)
    : QAbstractHttpServer(parent)
    , m_settings(std::move(settings))
    , m_accounts(m_settings.accountsPath)
    , m_scripts(m_settings.scriptsPath)
{}

DemoServer::~DemoServer() = default;

bool DemoServer::start(const QHostAddress &host, quint16 port, QString *error)
{
    auto world = World::fromFile(m_settings.worldPath, error);
    if (!world)
        return false;
    if (!m_accounts.load(error))
        return false;
    if (!m_scripts.load(error))
        return false;
    m_game = std::make_unique<Game>(std::move(*world), &m_accounts);
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this,
            &DemoServer::acceptWebSockets);
    m_port = listen(host, port);
    if (m_port == 0) {
        *error = QStringLiteral("cannot listen on %1:%2").arg(host.toString()).arg(port);
        return false;
    }
    qCInfo(lcServer).noquote() << "listening on" << host.toString() << m_port << "with"
                               << m_game->world().roomCount() << "rooms";
    return true;
}

bool DemoServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    const QString path = request.url().path(QUrl::FullyEncoded);
    const bool post = request.method() == QHttpServerRequest::Method::Post;

    if (path.startsWith(QLatin1String("/wsTest/"))) {
        // Qt 6.4 hands an upgrade over only when it was handled and nothing was written.
        if (header(request, "upgrade").compare("websocket", Qt::CaseInsensitive) == 0)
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
        responder.write(QJsonDocument(HttpApi::login(m_accounts, request.body())));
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
    if (post && request.body().size() > kMaxBodyBytes) {
        makeResponder(request, socket).write(QHttpServerResponder::StatusCode::PayloadTooLarge);
        return true;
    }
    ScriptApi api(m_scripts, m_accounts);
    QJsonObject answer;
    if (path == QLatin1String("/tavo/tavoAi/list") && get)
        answer = api.list(query);
    else if (path == QLatin1String("/tavo/tavoAi/veskDeleteById") && get)
        answer = api.remove(query);
    else if (path == QLatin1String("/tavo/tavoAi/addVesk") && post)
        answer = api.add(request.body());
    else if (path == QLatin1String("/tavo/tavoAi/veskStatus") && post)
        answer = api.setStatus(request.body());
    else if (path == QLatin1String("/tavo/tavoAi/startVesk") && post)
        answer = api.startOffLine(request.body());
    else
        return false;
    makeResponder(request, socket).write(QJsonDocument(answer));
    return true;
}

void DemoServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

void DemoServer::acceptWebSockets()
{
    while (hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> socket = nextPendingWebSocketConnection();
        if (socket)
            m_game->addConnection(std::move(socket));
    }
}

} // namespace demo
