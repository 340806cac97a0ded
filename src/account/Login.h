#pragma once

#include "core/Seams.h"
#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/InputField.h"

#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QWebSocket;

namespace Scenes {

// The login interface: posts the user name and password, and after an accepted answer reopens
// the connection under the user name and sends the login frame on it.
class Login : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the login scene")
    Q_PROPERTY(ui::InputField *userNameInputField MEMBER userNameInputField CONSTANT)
    Q_PROPERTY(ui::InputField *passWordInputField MEMBER passWordInputField CONSTANT)
    Q_PROPERTY(ui::Button *loginButton MEMBER loginButton CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    Login(ui::Node *node, const core::Seams &seams);

    ui::InputField *userNameInputField = nullptr;
    ui::InputField *passWordInputField = nullptr;
    ui::Button *loginButton = nullptr;

    Q_INVOKABLE void ClickToLogin();
    // The delayed step: 0.2 s later the login frame is built from the fields and sent.
    void SendWs();

    // The session token of the last accepted login ("result" of its answer), empty when the
    // server sent none. Kept in memory only, for the life of the client.
    static QString sessionToken();

    // True while a login request or a login frame is on its way.
    bool busy() const { return m_requests > 0 || !m_frames.isEmpty(); }

    static constexpr int FrameDelayMs = 200;

signals:
    void busyChanged();
    // An answer accepted the login; the reconnect has started.
    void loginAccepted();

private:
    void fillRememberedFields();
    void handleAnswer(const std::optional<QByteArray> &body);
    void accept();
    void rememberPassword(const QString &password);
    void flushFrames();
    void watch(QWebSocket *socket);
    void watchedConnectionEnded(QWebSocket *socket);
    void failFrames();
    void setBusyFrom(bool wasBusy);

    core::Seams m_seams;
    int m_requests = 0;
    // Login frames built after their delay, waiting for the new connection to open.
    QStringList m_frames;
    QPointer<QWebSocket> m_watched;
    bool m_toldNoSecureStore = false;
};

} // namespace Scenes
