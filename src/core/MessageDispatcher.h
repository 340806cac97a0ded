// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Seams.h"
#include "ui/Component.h"

#include <functional>

class ServerMessage;

// Routes every server message by its "code": the account codes switch the top-level interfaces,
// the game codes go to the router the client installs (while the home interface shows). A
// malformed message is caught here, at the one entry of each message.
class MessageDispatcher : public ui::Component
{
    Q_OBJECT

public:
    MessageDispatcher(ui::Node *root, const core::Seams &seams);

    // msg is the text of one frame. A malformed message is dropped at its first fault; what was
    // applied before stays, and the next message is handled normally.
    void dispatch(const QString &msg);

    // The combat layout chosen in the settings: 0 room view, 1 battle page.
    int fightPlane() const;

    // Handles one game code; false when the code is unknown.
    using GameRouter = std::function<bool(const QString &code, const ServerMessage &message)>;
    void setGameRouter(GameRouter router);

private:
    bool handleAccountCode(const QString &code, const ServerMessage &message);

    core::Seams m_seams;
    GameRouter m_gameRouter;
};
