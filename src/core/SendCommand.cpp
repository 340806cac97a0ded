#include "core/SendCommand.h"

#include "core/ConstantConfiguration.h"
#include "core/Logging.h"

using GameMain::Config::ConstantConfiguration;

void SendCommand(const QString &text)
{
    QWebSocket *socket = ConstantConfiguration::WebSocket;
    if (!socket || socket->state() != QAbstractSocket::ConnectedState) {
        qCDebug(lcNet) << "command dropped: no open connection";
        return;
    }
    // Frames may carry a password (the login frame): log their size only.
    qCDebug(lcNet) << "command sent," << text.size() << "characters";
    socket->sendTextMessage(text);
}
