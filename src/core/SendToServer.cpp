// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SendToServer.h"

#include "core/Config.h"
#include "core/ConstantConfiguration.h"
#include "core/ClientRoot.h"
#include "core/InfoMessage.h"
#include "core/Logging.h"

#include <QElapsedTimer>

using GameMain::Config::ConstantConfiguration;

namespace {

// Taps in quick succession while the connection is down give one notice, not a stack of them.
constexpr qint64 NoticeIntervalMs = 2000;
QElapsedTimer lastNotice;

void tellNotSent()
{
    if (lastNotice.isValid() && !lastNotice.hasExpired(NoticeIntervalMs))
        return;
    ClientRoot *root = Config::ClientRoot;
    if (!root || !root->InfoMessage)
        return;
    lastNotice.start();
    root->InfoMessage->showNotification(
        InfoMessage::noticeTitle, QStringLiteral("与服务器的连接已断开，指令未发送。"));
}

} // namespace

bool sendToServer(const QString &text)
{
    QWebSocket *socket = ConstantConfiguration::WebSocket;
    if (!socket || socket->state() != QAbstractSocket::ConnectedState) {
        qCDebug(lcNet) << "command dropped: no open connection";
        tellNotSent();
        return false;
    }
    // Frames may carry a password (the login frame): log their size only.
    qCDebug(lcNet) << "command sent," << text.size() << "characters";
    socket->sendTextMessage(text);
    lastNotice.invalidate();
    return true;
}
