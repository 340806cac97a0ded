// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "account/Login.h"

#include "account/LoginSession.h"
#include "core/Config.h"
#include "core/ConstantConfiguration.h"
#include "core/CredentialStore.h"
#include "core/ClientRoot.h"
#include "core/InfoMessage.h"
#include "core/GameConnection.h"
#include "core/Preferences.h"
#include "ui/Button.h"
#include "ui/InputField.h"

using GameMain::Config::ConstantConfiguration;

namespace account {

namespace {

const QString userNameKey = QStringLiteral("userName");
const QString passWordKey = QStringLiteral("passWord");

void notify(const QString &text)
{
    if (ClientRoot *root = Config::ClientRoot; root && root->InfoMessage)
        root->InfoMessage->showNotification(InfoMessage::answerTitle, text);
}

} // namespace

Login::Login(ui::Node *node, const core::Seams &seams)
    : ui::Component(node)
    , m_seams(seams)
{
    static_assert(FrameDelayMs == LoginSession::FrameDelayMs);
    connect(node, &ui::Node::started, this, &Login::start);
}

void Login::start()
{
    // The session sits on the root, which holds this interface.
    if (ui::Node *root = node()->sceneParent())
        m_session = root->component<LoginSession>();
    if (m_session)
        connect(m_session, &LoginSession::busyChanged, this, &Login::busyChanged);
    fillRememberedFields();
}

bool Login::busy() const
{
    return m_session && m_session->busy();
}

void Login::fillRememberedFields()
{
    if (m_seams.preferences->hasKey(userNameKey))
        userNameField->setText(m_seams.preferences->getString(userNameKey));
    m_seams.credentials->read(
        passWordKey, this, [this](core::CredentialStore::Status status, const QString &value) {
            // What the player typed meanwhile wins over the remembered password.
            if (status == core::CredentialStore::Status::Ok && passwordField->text().isEmpty())
                passwordField->setText(value);
        });
}

void Login::logIn()
{
    if (!m_session)
        return;
    // A "203" on the first connection may take this interface away before the answer comes.
    const QPointer<Login> self(this);
    m_session->post(userNameField->text(), passwordField->text(),
                    [self](const LoginSession::Answer &answer) {
                        if (self)
                            self->handleAnswer(answer);
                    });
}

void Login::handleAnswer(const LoginSession::Answer &answer)
{
    switch (answer.outcome) {
    case LoginSession::Outcome::Accepted:
        accept();
        break;
    case LoginSession::Outcome::Refused:
        notify(answer.message);
        break;
    case LoginSession::Outcome::Updating:
        notify(QStringLiteral("服务器正在更新，请稍后再试！"));
        break;
    case LoginSession::Outcome::Unreadable:
        notify(QStringLiteral("服务器的回答无法识别，请稍后再试。"));
        break;
    case LoginSession::Outcome::Unreachable:
        notify(QStringLiteral("无法连接服务器，请检查网络后重试。"));
        break;
    }
}

void Login::accept()
{
    const QString userName = userNameField->text();
    const QString password = passwordField->text();
    m_seams.preferences->setString(userNameKey, userName);
    rememberPassword(password);
    m_session->remember(userName, password);
    if (ClientRoot *root = Config::ClientRoot; root && root->GameConnection) {
        root->GameConnection->close();
        root->GameConnection->open(userName);
    }
    sendLoginFrame();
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

void Login::sendLoginFrame()
{
    const QPointer<Login> self(this);
    const QString accepted =
        userNameField->text() + ConstantConfiguration::DUI + passwordField->text();
    // Built from the fields when it leaves; should the interface be gone by then, from what
    // was accepted.
    m_session->sendLoginFrame(
        [self, accepted] {
            return self ? self->userNameField->text() + ConstantConfiguration::DUI +
                              self->passwordField->text()
                        : accepted;
        },
        [] { notify(QStringLiteral("无法连接服务器，请检查网络后重试。")); });
}

} // namespace Scenes
