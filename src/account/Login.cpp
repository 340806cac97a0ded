// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "account/Login.h"

#include "account/LoginSession.h"
#include "core/ClientRoot.h"
#include "core/CredentialStore.h"
#include "core/FieldSeparator.h"
#include "core/GameConnection.h"
#include "core/InfoMessage.h"
#include "core/Preferences.h"
#include "core/ServerList.h"
#include "ui/Button.h"
#include "ui/InputField.h"

namespace account {

namespace {

// Runs the login form: it fills in the remembered user and password, asks before a password goes
// out unencrypted, and tells the player how the attempt ended. logIn leads to post, directly or
// through answerPlainText, and the session's answer comes back to handleAnswer. An accepted answer
// stores the credentials, reopens the connection and hands the login frame to the session. The
// session is looked up in start, and without it logIn does nothing. Callbacks that may arrive
// after the interface has gone hold a QPointer to it.
void notify(const ui::Node *from, const QString &text)
{
    if (ClientRoot *root = ClientRoot::of(from); root && root->infoMessage())
        root->infoMessage()->showNotification(InfoMessage::answerTitle, text);
}

} // namespace

Login::Login(ui::Node *node, const core::Seams &seams)
    : ui::Component(node)
    , m_seams(seams)
{
    // Both classes publish the delay, and the build fails if the two values drift apart.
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
    ClientRoot *root = ClientRoot::of(node());
    if (!root)
        return;
    // Another server: its own remembered user and password, or none; never the last one's.
    connect(root->servers(), &core::ServerList::chosenChanged, this, [this] {
        // A login still under way belongs to the server chosen before.
        if (m_session)
            m_session->cancel();
        // An open question was about the server chosen before, so its answer must not count for
        // the new one.
        setAskingPlainText(false);
        // Both fields are cleared before the refill, because fillRememberedFields leaves a field
        // that already has text alone.
        userNameField->setText({});
        passwordField->setText({});
        fillRememberedFields();
    });
    const QPointer<Login> self(this);
    // The first fill waits for this callback; start does not fill the fields itself.
    root->servers()->moveEarlierCredential(this, [self] {
        if (self)
            self->fillRememberedFields();
    });
}

bool Login::busy() const
{
    return m_session && m_session->busy();
}

void Login::fillRememberedFields()
{
    // Raised even when no name is remembered, so an older read still under way becomes void. If
    // fill 1 is waiting when fill 2 starts, the answer to 1 finds 2 here and is dropped.
    const int generation = ++m_fillGeneration;
    core::ServerList *servers = ClientRoot::of(node())->servers();
    const QString userName = servers->rememberedUserName();
    if (userName.isEmpty())
        return;
    // What the player typed meanwhile wins over the remembered values.
    if (userNameField->text().isEmpty())
        userNameField->setText(userName);
    m_seams.credentials->read(
        servers->credentialKey(userName), this,
        [this, generation, userName](core::CredentialStore::Status status, const QString &value) {
            // The name is compared too, since the player can edit it without starting a new fill;
            // a password must not land beside another user's name.
            if (generation != m_fillGeneration || userNameField->text() != userName)
                return;
            if (status == core::CredentialStore::Status::Ok && passwordField->text().isEmpty())
                passwordField->setText(value);
        });
}

void Login::logIn()
{
    if (!m_session)
        return;
    // The question interrupts the login; answerPlainText carries on with post if the player
    // agrees.
    if (ClientRoot::of(node())->servers()->needsPlainTextConsent()) {
        setAskingPlainText(true);
        return;
    }
    post();
}

void Login::answerPlainText(bool proceed)
{
    // An answer without an open question must not start a login.
    if (!m_askingPlainText)
        return;
    setAskingPlainText(false);
    if (!proceed)
        return;
    // The consent is recorded before the request goes out, for this is the step that logIn checks.
    ClientRoot::of(node())->servers()->acceptPlainText();
    post();
}

void Login::setAskingPlainText(bool asking)
{
    if (m_askingPlainText == asking)
        return;
    m_askingPlainText = asking;
    emit askingPlainTextChanged();
}

void Login::post()
{
    // A "203" on the first connection may take this interface away before the answer comes.
    const QPointer<Login> self(this);
    m_session->post(userNameField->text(), passwordField->text(),
                    [self](const LoginSession::Answer &answer) {
                        // The session can outlive this interface, in which case the answer is
                        // dropped here.
                        if (self)
                            self->handleAnswer(answer);
                    });
}

void Login::handleAnswer(const LoginSession::Answer &answer)
{
    // Only an accepted answer goes further. The other outcomes show a notice and leave the fields
    // as they are, so the player can try again.
    switch (answer.outcome) {
    case LoginSession::Outcome::Accepted:
        accept();
        break;
    case LoginSession::Outcome::Refused:
        notify(node(), answer.message);
        break;
    case LoginSession::Outcome::Updating:
        notify(node(), QStringLiteral("服务器正在更新，请稍后再试！"));
        break;
    case LoginSession::Outcome::Unreadable:
        notify(node(), QStringLiteral("服务器的回答无法识别，请稍后再试。"));
        break;
    case LoginSession::Outcome::Unreachable:
        notify(node(), QStringLiteral("无法连接服务器，请检查网络后重试。"));
        break;
    }
}

void Login::accept()
{
    const QString userName = userNameField->text();
    const QString password = passwordField->text();
    ClientRoot::of(node())->servers()->rememberUserName(userName);
    rememberPassword(password);
    // Lets the session repeat this login by itself when the connection asks for a reconnect.
    m_session->remember(userName, password);
    if (ClientRoot *root = ClientRoot::of(node()); root && root->connection()) {
        // Must come before sendLoginFrame: the session ties the frame to the socket the connection
        // holds at that moment, which has to be the new one.
        root->connection()->close();
        root->connection()->open(userName);
    }
    sendLoginFrame();
    // Says that the frame is scheduled, not that it has left; the session's delay is still
    // running.
    emit loginAccepted();
}

void Login::rememberPassword(const QString &password)
{
    const QString key = ClientRoot::of(node())->servers()->credentialKey(userNameField->text());
    m_seams.credentials->write(key, password, this, [this](core::CredentialStore::Status status) {
        // Only a missing store is reported, and once per interface; other failures to save the
        // password pass without a notice.
        if (status != core::CredentialStore::Status::Unavailable || m_toldNoSecureStore)
            return;
        m_toldNoSecureStore = true;
        notify(node(), QStringLiteral("此设备没有可用的安全存储，无法记住密码，"
                                      "下次登录时请重新输入。"));
    });
}

void Login::sendLoginFrame()
{
    const QPointer<Login> self(this);
    // Copied now, while the fields certainly exist, for use after the delay.
    const QString accepted = userNameField->text() + core::fieldSeparator() + passwordField->text();
    // Built from the fields when it leaves; should the interface be gone by then, from what
    // was accepted.
    m_session->sendLoginFrame(
        [self, accepted] {
            return self ? self->userNameField->text() + core::fieldSeparator() +
                              self->passwordField->text()
                        : accepted;
        },
        [client = QPointer<ui::Node>(ClientRoot::of(node()) ? ClientRoot::of(node())->node()
                                                            : nullptr)] {
            // Goes through the client root's node instead of this interface, so the player can be
            // told even after the login form has closed.
            notify(client, QStringLiteral("无法连接服务器，请检查网络后重试。"));
        });
}

} // namespace account
