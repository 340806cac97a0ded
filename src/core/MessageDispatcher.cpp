// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/MessageDispatcher.h"

#include "core/ClientRoot.h"
#include "core/InfoMessage.h"
#include "core/Logging.h"
#include "core/MalformedMessage.h"
#include "core/Preferences.h"
#include "core/ServerMessage.h"
#include "ui/ChildModel.h"

#include <QLatin1String>

#include <exception>

// Takes the text of one frame, parses it, and offers its code first to the account handling, then
// to the installed game router. Frames without a usable object or code are dropped before any
// handler runs. Exceptions derived from std::exception that a handler throws end in dispatch(), so
// one bad message does not stop the next.
MessageDispatcher::MessageDispatcher(ui::Node *root, const core::Seams &seams)
    : ui::Component(root)
    , m_seams(seams)
{}

int MessageDispatcher::fightPlane() const
{
    // Read from the preferences at each call, so a changed setting counts from the next call; 0,
    // the room view, is the fallback.
    return m_seams.preferences->getInt(QStringLiteral("fight_plane"), 0);
}

void MessageDispatcher::dispatch(const QString &msg)
{
    const std::optional<ServerMessage> message = ServerMessage::parse(msg);
    if (!message) {
        qCDebug(lcDispatch) << "dropped a frame that is not a JSON object," << msg.size()
                            << "characters";
        return;
    }
    const std::optional<QString> code = message->code();
    if (!code) {
        qCDebug(lcDispatch) << "dropped a message without a text code";
        return;
    }
    // Lists that change row by row announce their new size once, after the whole message.
    const ui::ChildModel::CountBatch batch;
    // The batch above lives outside this block, so the sizes are announced even when a handler
    // throws halfway through its rows.
    try {
        // Account codes come before the home check because 203 is what shows the home interface.
        if (handleAccountCode(*code, *message))
            return;
        ClientRoot *root = ClientRoot::of(node());
        ui::Node *home = root ? root->homeInterface() : nullptr;
        if (!home || !home->shown())
            return;
        // An empty router counts as an unknown code. The code is server text, so the log takes at
        // most 40 characters of it.
        if (!m_gameRouter || !m_gameRouter(*code, *message))
            qCDebug(lcDispatch) << "dropped unknown code" << code->left(40);
    } catch (const core::MalformedMessage &e) {
        // This handler must stay ahead of the std::exception one, its base class, or malformed
        // messages would be logged as warnings.
        qCDebug(lcDispatch) << "dropped malformed" << code->left(40) << "message:" << e.reason();
    } catch (const std::exception &e) {
        // Nothing thrown by a handler leaves this entry for the socket's signal.
        qCWarning(lcDispatch) << "a handler of" << code->left(40) << "failed:" << e.what();
    }
}

bool MessageDispatcher::handleAccountCode(const QString &code, const ServerMessage &message)
{
    ClientRoot *root = ClientRoot::of(node());
    if (code == QLatin1String("202")) {
        if (root->creationInterface())
            root->creationInterface()->show();
        // A login interface that is hidden is left alone here, while 203 destroys it either way.
        if (root->loginInterface() && root->loginInterface()->shown())
            root->loginInterface()->destroy();
        return true;
    }
    if (code == QLatin1String("201")) {
        root->infoMessage()->showNotification(InfoMessage::noticeTitle, message.text("data"));
        return true;
    }
    if (code == QLatin1String("203")) {
        if (root->loginInterface())
            root->loginInterface()->destroy();
        if (root->creationInterface())
            root->creationInterface()->destroy();
        if (root->homeInterface())
            root->homeInterface()->show();
        return true;
    }
    // False sends the code on to the game router.
    return false;
}

void MessageDispatcher::setGameRouter(GameRouter router)
{
    m_gameRouter = std::move(router);
}
