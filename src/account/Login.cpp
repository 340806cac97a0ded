#include "account/Login.h"

#include "core/Config.h"
#include "core/ConstantConfiguration.h"
#include "core/CredentialStore.h"
#include "core/Entiy.h"
#include "core/HttpClient.h"
#include "core/InfoMessage.h"
#include "core/JsonRead.h"
#include "core/Logging.h"
#include "core/MalformedMessage.h"
#include "core/MyWs.h"
#include "core/Preferences.h"
#include "core/SendCommand.h"
#include "ui/Button.h"
#include "ui/InputField.h"

#include <QTimer>
#include <QWebSocket>

using GameMain::Config::ConstantConfiguration;

namespace Scenes {

namespace {

const QString userNameKey = QStringLiteral("userName");
const QString passWordKey = QStringLiteral("passWord");
const QString httpTitle = QStringLiteral("通知：");

// One client per process (the root is a static registry too), so the token outlives the login
// interface, which goes when play starts.
QString &storedToken()
{
    static QString token;
    return token;
}

// A token travels in a header: only the characters of an RFC 6750 bearer token, and not endless.
QString tokenOf(const QJsonObject &answer)
{
    const QString token = answer.value(QLatin1String("result")).toString();
    if (token.isEmpty() || token.size() > 512)
        return {};
    for (const QChar c : token) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && !QStringView(u"-._~+/=").contains(c))
            return {};
    }
    return token;
}

void notify(const QString &text)
{
    if (Entiy *root = Config::Entiy; root && root->InfoMessage)
        root->InfoMessage->PopUpSystemNotification(httpTitle, text);
}

} // namespace

Login::Login(ui::Node *node, const core::Seams &seams)
    : ui::Component(node)
    , m_seams(seams)
{
    connect(node, &ui::Node::started, this, &Login::fillRememberedFields);
    storedToken().clear();
}

QString Login::sessionToken()
{
    return storedToken();
}

void Login::fillRememberedFields()
{
    if (m_seams.preferences->hasKey(userNameKey))
        userNameInputField->setText(m_seams.preferences->getString(userNameKey));
    m_seams.credentials->read(
        passWordKey, this, [this](core::CredentialStore::Status status, const QString &value) {
            // What the player typed meanwhile wins over the remembered password.
            if (status == core::CredentialStore::Status::Ok && passWordInputField->text().isEmpty())
                passWordInputField->setText(value);
        });
}

void Login::ClickToLogin()
{
    const QUrl url(ConstantConfiguration::ip + QStringLiteral("/tavo/login/login"));
    const core::HttpClient::Fields fields{{userNameKey, userNameInputField->text()},
                                          {passWordKey, passWordInputField->text()}};
    const bool wasBusy = busy();
    ++m_requests;
    setBusyFrom(wasBusy);
    m_seams.http->postForm(url, fields, {}, this,
                           [this](const std::optional<QByteArray> &body) { handleAnswer(body); });
}

void Login::handleAnswer(const std::optional<QByteArray> &body)
{
    const bool wasBusy = busy();
    --m_requests;
    setBusyFrom(wasBusy);
    if (!body) {
        qCDebug(lcHttp) << "login: no answer";
        return;
    }
    QString code;
    QString message;
    QString token;
    try {
        const QJsonObject answer = core::json::parseObject(QString::fromUtf8(*body));
        code = core::json::text(answer, QStringLiteral("code"));
        token = tokenOf(answer);
        if (code == QLatin1String("400"))
            message = core::json::text(answer, QStringLiteral("message"));
    } catch (const core::MalformedMessage &fault) {
        qCDebug(lcHttp) << "login answer dropped:" << fault.reason();
        return;
    }
    if (code == QLatin1String("400")) {
        notify(message);
    } else if (code == QLatin1String("200") || code == QLatin1String("202")) {
        storedToken() = token;
        accept();
    } else {
        notify(QStringLiteral("服务器正在更新，请稍后再试！"));
    }
}

void Login::accept()
{
    const QString userName = userNameInputField->text();
    m_seams.preferences->setString(userNameKey, userName);
    rememberPassword(passWordInputField->text());
    if (Entiy *root = Config::Entiy; root && root->MyWs) {
        root->MyWs->Destroy();
        root->MyWs->Init(userName);
    }
    // Frames still waiting belong on the connection that has just replaced the old one.
    flushFrames();
    SendWs();
    emit loginAccepted();
}

void Login::rememberPassword(const QString &password)
{
    m_seams.credentials->write(
        passWordKey, password, this, [this](core::CredentialStore::Status status) {
            if (status != core::CredentialStore::Status::Unavailable || m_toldNoSecureStore)
                return;
            m_toldNoSecureStore = true;
            notify(QStringLiteral("此设备没有可用的安全存储，无法记住密码，"
                                  "下次登录时请重新输入。"));
        });
}

void Login::SendWs()
{
    QTimer::singleShot(FrameDelayMs, this, [this] {
        const bool wasBusy = busy();
        m_frames.append(userNameInputField->text() + ConstantConfiguration::DUI +
                        passWordInputField->text());
        setBusyFrom(wasBusy);
        flushFrames();
    });
}

void Login::flushFrames()
{
    if (m_frames.isEmpty())
        return;
    Entiy *root = Config::Entiy;
    QWebSocket *socket = root && root->MyWs ? root->MyWs->webSocket.data() : nullptr;
    if (!socket || socket->state() == QAbstractSocket::UnconnectedState ||
        socket->state() == QAbstractSocket::ClosingState) {
        failFrames();
        return;
    }
    if (socket->state() == QAbstractSocket::ConnectedState &&
        ConstantConfiguration::WebSocket == socket) {
        const bool wasBusy = busy();
        const QStringList frames = std::exchange(m_frames, {});
        for (const QString &frame : frames)
            SendCommand(frame);
        setBusyFrom(wasBusy);
        return;
    }
    // Still opening: the frames leave with its open event, never on an older connection.
    watch(socket);
}

void Login::watch(QWebSocket *socket)
{
    if (m_watched == socket)
        return;
    if (m_watched)
        disconnect(m_watched, nullptr, this, nullptr);
    m_watched = socket;
    connect(socket, &QWebSocket::connected, this, &Login::flushFrames);
    connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this, socket] { watchedConnectionEnded(socket); });
    connect(socket, &QWebSocket::disconnected, this,
            [this, socket] { watchedConnectionEnded(socket); });
}

void Login::watchedConnectionEnded(QWebSocket *socket)
{
    Entiy *root = Config::Entiy;
    const bool stillHeld = root && root->MyWs && root->MyWs->webSocket == socket;
    if (m_watched == socket) {
        disconnect(socket, nullptr, this, nullptr);
        m_watched = nullptr;
    }
    if (stillHeld)
        failFrames();
    else
        flushFrames(); // a later login replaced it; follow the new connection
}

void Login::failFrames()
{
    if (m_frames.isEmpty())
        return;
    const bool wasBusy = busy();
    m_frames.clear();
    setBusyFrom(wasBusy);
    qCDebug(lcNet) << "login frame not sent: the new connection did not open";
    notify(QStringLiteral("无法连接游戏服务器，请检查网络后重新登录。"));
}

void Login::setBusyFrom(bool wasBusy)
{
    if (busy() != wasBusy)
        emit busyChanged();
}

} // namespace Scenes
