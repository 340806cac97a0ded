#include "DemoServer.h"

#include "Game.h"
#include "HttpApi.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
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
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_accounts(m_settings.accountsPath)
{}

DemoServer::~DemoServer() = default;

bool DemoServer::start(const QHostAddress &host, quint16 port, QString *error)
{
    auto world = World::fromFile(m_settings.worldPath, error);
    if (!world)
        return false;
    if (!m_accounts.load(error))
        return false;
    m_game = std::make_unique<Game>(std::move(*world), &m_accounts);
    routes();
    connect(&m_http, &QAbstractHttpServer::newWebSocketConnection, this,
            &DemoServer::acceptWebSockets);
    m_port = m_http.listen(host, port);
    if (m_port == 0) {
        *error = QStringLiteral("cannot listen on %1:%2").arg(host.toString()).arg(port);
        return false;
    }
    qCInfo(lcServer).noquote() << "listening on" << host.toString() << m_port << "with"
                               << m_game->world().roomCount() << "rooms";
    return true;
}

void DemoServer::routes()
{
    // Qt 6.4 hands an upgrade over only when a route takes it and writes nothing back.
    m_http.route(
        QStringLiteral("/wsTest/<arg>"),
        [](const QString &, const QHttpServerRequest &request, QHttpServerResponder &&responder) {
            if (request.value("upgrade").compare("websocket", Qt::CaseInsensitive) != 0)
                responder.write(QHttpServerResponder::StatusCode::BadRequest);
        });
    m_http.route(QStringLiteral("/tavo/login/login"), QHttpServerRequest::Method::Post,
                 [this](const QHttpServerRequest &request) {
                     if (request.body().size() > kMaxBodyBytes)
                         return QHttpServerResponse(
                             QHttpServerResponder::StatusCode::PayloadTooLarge);
                     return QHttpServerResponse(HttpApi::login(m_accounts, request.body()));
                 });
    m_http.route(QStringLiteral("/eid/check"), QHttpServerRequest::Method::Post,
                 [this](const QHttpServerRequest &request) {
                     bool authorized = false;
                     const QJsonObject answer = HttpApi::identityCheck(
                         m_settings.appcode, header(request, "Authorization"),
                         request.url().query(QUrl::FullyEncoded).toUtf8(), &authorized);
                     return QHttpServerResponse(
                         answer, authorized ? QHttpServerResponder::StatusCode::Ok
                                            : QHttpServerResponder::StatusCode::Unauthorized);
                 });
}

void DemoServer::acceptWebSockets()
{
    while (m_http.hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> socket = m_http.nextPendingWebSocketConnection();
        if (socket)
            m_game->addConnection(std::move(socket));
    }
}

} // namespace demo
