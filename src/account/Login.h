// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "account/LoginSession.h"
#include "core/Seams.h"
#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/InputField.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace account {

// The login interface: posts the user name and password, and after an accepted answer reopens
// the connection under the user name and sends the login frame on it. The request and the frame
// are the login session's; this component fills the fields and tells the player what came of it.
class Login : public ui::Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the login scene")
    Q_PROPERTY(ui::InputField *userNameField MEMBER userNameField CONSTANT)
    Q_PROPERTY(ui::InputField *passwordField MEMBER passwordField CONSTANT)
    Q_PROPERTY(ui::Button *loginButton MEMBER loginButton CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // The chosen server is unencrypted and the player has not yet said whether to go on.
    Q_PROPERTY(bool askingPlainText READ askingPlainText NOTIFY askingPlainTextChanged)
    Q_PROPERTY(QString plainTextQuestion READ plainTextQuestion CONSTANT)

public:
    Login(ui::Node *node, const core::Seams &seams);

    ui::InputField *userNameField = nullptr;
    ui::InputField *passwordField = nullptr;
    ui::Button *loginButton = nullptr;

    // A new login; one still under way is superseded and sends nothing. On an unencrypted
    // server not accepted yet, the plain-text question comes first and nothing is sent.
    Q_INVOKABLE void logIn();
    // The player's answer to the plain-text question: go on (remembered for this server, and
    // the login goes out) or not (nothing is sent).
    Q_INVOKABLE void answerPlainText(bool proceed);
    bool askingPlainText() const { return m_askingPlainText; }
    QString plainTextQuestion() const { return PlainTextQuestion; }

    static inline const QString PlainTextQuestion =
        QStringLiteral("该服务器未加密，密码将以明文发送。仍要连接？");
    // The delayed step: 0.2 s later the login frame is built from the fields and sent.
    void sendLoginFrame();

    // True while the newest login request or its login frame is on its way.
    bool busy() const;

    static constexpr int FrameDelayMs = 200;

signals:
    void busyChanged();
    void askingPlainTextChanged();
    // An answer accepted the login; the reconnect has started.
    void loginAccepted();

private:
    void start();
    void fillRememberedFields();
    void post();
    void setAskingPlainText(bool asking);
    void handleAnswer(const LoginSession::Answer &answer);
    void accept();
    void rememberPassword(const QString &password);

    core::Seams m_seams;
    QPointer<LoginSession> m_session;
    bool m_toldNoSecureStore = false;
    bool m_askingPlainText = false;
    // Answers of the credential store for a server chosen before are dropped.
    int m_fillGeneration = 0;
};

} // namespace account
