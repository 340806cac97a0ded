#pragma once

#include "core/Seams.h"
#include "ui/Component.h"

class ServerMessage;
namespace Home {
class Home;
}

// Routes every server message by its "code": the account codes switch the top-level interfaces,
// the game codes go to the panel of the home interface that shows them.
class WsController : public ui::Component
{
    Q_OBJECT

public:
    WsController(ui::Node *root, const core::Seams &seams);

    // msg is the text of one frame. A malformed message is dropped at its first fault; what was
    // applied before stays, and the next message is handled normally.
    void AnalyticalData(const QString &msg);

    // The combat layout chosen in the settings: 0 room view, 1 battle page.
    int fightPlane() const;

private:
    bool handleAccountCode(const QString &code, const ServerMessage &message);
    bool handleGameCode(const QString &code, const ServerMessage &message, Home::Home &home);

    core::Seams m_seams;
};
