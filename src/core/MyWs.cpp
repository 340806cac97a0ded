/*
 * Keeps one WebSocket to the game server, opened when the root node starts and named after the
 * user. Text frames go to the controller found through Config::Entiy, while binary frames are only
 * logged. An error during character creation drops the socket and starts a timer that calls Init()
 * again; other errors and closings are only logged.
 */
#include "core/MyWs.h"

#include "core/Config.h"
#include "core/ConstantConfiguration.h"
#include "core/Entiy.h"
#include "core/Logging.h"
#include "core/WsController.h"

using GameMain::Config::ConstantConfiguration;

MyWs::MyWs(ui::Node *root)
    : ui::Component(root)
{
    m_reopen.setSingleShot(true);
    connect(&m_reopen, &QTimer::timeout, this, [this] { Init(userName); });
    connect(root, &ui::Node::started, this, [this] { Init(ConstantConfiguration::DUI); });
}

QUrl MyWs::address(const QString &base, const QString &userName)
{
    // Encoding turns "/" into "%2F", so a name such as "a/b c" becomes the single segment
    // "a%2Fb%20c".
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(userName));
    return QUrl(base + QLatin1Char('/') + encoded, QUrl::StrictMode);
}

void MyWs::Init(const QString &name)
{
    // Stored even when a connection is held: the new name then serves the next opening, as the
    // timer reads userName when it fires.
    userName = name;
    if (webSocket)
        return;
    // The handlers below capture this socket, so each event tells which connection it came from.
    auto *socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    webSocket = socket;
    connect(socket, &QWebSocket::connected, this, [this, socket] { OnWebSocketOpen(socket); });
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this, socket](const QString &message) { OnMessageReceived(socket, message); });
    connect(
        socket, &QWebSocket::binaryMessageReceived, this,
        [this, socket](const QByteArray &message) { OnBinaryMessageReceived(socket, message); });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] {
        OnWebSocketClosed(socket, socket->closeCode(), socket->closeReason());
    });
    connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this, socket](QAbstractSocket::SocketError error) { OnError(socket, error); });
    // A dead connection is freed once it is down; senders then find no open connection.
    connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    const QUrl url = address(ConstantConfiguration::ws, name);
    qCDebug(lcNet) << "connecting to" << url.toString(QUrl::RemovePath) << "path"
                   << url.path(QUrl::FullyEncoded);
    socket->open(url);
}

void MyWs::Destroy()
{
    QWebSocket *socket = webSocket;
    if (!socket)
        return;
    webSocket = nullptr;
    // Forgotten: none of its events reach the game any more.
    disconnect(socket, nullptr, this, nullptr);
    // An unconnected socket will not emit disconnected, so it is deleted here. Otherwise close()
    // leads to that signal, whose deleteLater connection has the socket as receiver and so
    // survives the disconnect above. Deferred deletion also lets OnError() call this from within
    // the socket's own signal.
    if (socket->state() == QAbstractSocket::UnconnectedState)
        socket->deleteLater();
    else
        socket->close();
}

void MyWs::OnWebSocketOpen(QWebSocket *socket)
{
    // A successful opening ends the run of growing pauses.
    m_reopenDelayMs = FirstReopenDelayMs;
    ConstantConfiguration::WebSocket = socket;
    qCDebug(lcNet) << "connection open";
}

void MyWs::OnMessageReceived(QWebSocket *, const QString &message)
{
    if (Entiy *root = Config::Entiy; root && root->WsController)
        root->WsController->AnalyticalData(message);
}

void MyWs::OnBinaryMessageReceived(QWebSocket *, const QByteArray &message)
{
    qCDebug(lcNet) << "binary frame ignored," << message.size() << "bytes";
}

void MyWs::OnWebSocketClosed(QWebSocket *, int code, const QString &)
{
    qCDebug(lcNet) << "connection closed, code" << code;
}

void MyWs::OnError(QWebSocket *ws, QAbstractSocket::SocketError error)
{
    qCDebug(lcNet) << "connection error" << error;
    Entiy *root = Config::Entiy;
    ui::Node *creation = root ? root->CREATE_CHARACTER_UI.data() : nullptr;
    // An error from a socket no longer held must not tear down its successor.
    if (ws != webSocket || !creation || !creation->shown())
        return;
    // While a character is being created the connection is reopened, with a growing pause so a
    // server that is down is not hammered.
    Destroy();
    // Destroy() has cleared webSocket, so Init() will open a new one. Repeated failures wait 500,
    // 1000, 2000, 4000, then 8000 ms each time.
    m_reopen.start(m_reopenDelayMs);
    m_reopenDelayMs = qMin(m_reopenDelayMs * 2, LastReopenDelayMs);
}
