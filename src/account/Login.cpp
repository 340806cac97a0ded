/*
 * Fills the login fields from stored values, passes the credentials to the shared LoginSession and
 * acts on its answer. An accepted answer stores the credentials, reopens the connection and
 * schedules the login frame; the other outcomes end in a notification. The session is looked up
 * when the node starts, so a click before that does nothing. The session can outlive this
 * interface, so the callbacks given to it hold a QPointer instead of a bare this.
 */
#include "account/Login.h"

#include "account/LoginSession.h"
#include "core/Config.h"
#include "core/ConstantConfiguration.h"
#include "core/CredentialStore.h"
#include "core/Entiy.h"
#include "core/InfoMessage.h"
#include "core/MyWs.h"
#include "core/Preferences.h"
#include "ui/Button.h"
#include "ui/InputField.h"

using GameMain::Config::ConstantConfiguration;

namespace Scenes {

namespace {

const QString userNameKey = QStringLiteral("userName");
const QString passWordKey = QStringLiteral("passWord");

// Without a root or its InfoMessage the text is dropped silently.
void notify(const QString &text)
{
    if (Entiy *root = Config::Entiy; root && root->InfoMessage)
        root->InfoMessage->PopUpSystemNotification(InfoMessage::answerTitle, text);
}

} // namespace

Login::Login(ui::Node *node, const core::Seams &seams)
    : ui::Component(node)
    , m_seams(seams)
{
    // The delay is declared in both classes; the build stops if the two values drift apart.
    static_assert(FrameDelayMs == LoginSession::FrameDelayMs);
    // The work waits for the start because the input fields are assigned after this constructor
    // and the node has no parent yet.
    connect(node, &ui::Node::started, this, &Login::start);
}

void Login::start()
{
    // The session sits on the root, which holds this interface.
    if (ui::Node *root = node()->sceneParent())
        m_session = root->component<LoginSession>();
    // Without a session busy() stays false and clicks are ignored, but the fields are still
    // filled.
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
    // A missing key leaves the field untouched.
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
    if (!m_session)
        return;
    // A "203" on the first connection may take this interface away before the answer comes.
    const QPointer<Login> self(this);
    m_session->post(userNameInputField->text(), passWordInputField->text(),
                    [self](const LoginSession::Answer &answer) {
                        if (self)
                            self->handleAnswer(answer);
                    });
}

// Only a refusal carries text from the server; the other failures arrive with an empty message and
// get a fixed one here.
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
    const QString userName = userNameInputField->text();
    const QString password = passWordInputField->text();
    m_seams.preferences->setString(userNameKey, userName);
    rememberPassword(password);
    // Remembered before the connection is reopened, so that a later reconnect request repeats this
    // login instead of only reopening the connection.
    m_session->remember(userName, password);
    // This has to come before SendWs: the session ties the frame to the connection held at that
    // moment, which would otherwise be the old one.
    if (Entiy *root = Config::Entiy; root && root->MyWs) {
        root->MyWs->Destroy();
        root->MyWs->Init(userName);
    }
    SendWs();
    // Emitted while the reconnect is still under way; the frame leaves 200 ms later at the
    // earliest.
    emit loginAccepted();
}

void Login::rememberPassword(const QString &password)
{
    // Only a missing secure store is reported, and once per Login object; other write failures
    // pass silently.
    m_seams.credentials->write(
        passWordKey, password, this, [this](core::CredentialStore::Status status) {
            if (status != core::CredentialStore::Status::Unavailable || m_toldNoSecureStore)
                return;
            m_toldNoSecureStore = true;
            notify(QStringLiteral("此设备没有可用的安全存储，无法记住密码，"
                                  "下次登录时请重新输入。"));
        });
}

// Needs m_session to be set: accept gets here only through an answer from it. The failure notice
// uses nothing of this object, so it still appears when the interface has gone.
void Login::SendWs()
{
    const QPointer<Login> self(this);
    const QString accepted =
        userNameInputField->text() + ConstantConfiguration::DUI + passWordInputField->text();
    // Built from the fields when it leaves; should the interface be gone by then, from what
    // was accepted.
    m_session->sendLoginFrame(
        [self, accepted] {
            return self ? self->userNameInputField->text() + ConstantConfiguration::DUI +
                              self->passWordInputField->text()
                        : accepted;
        },
        [] { notify(QStringLiteral("无法连接服务器，请检查网络后重试。")); });
}

} // namespace Scenes
