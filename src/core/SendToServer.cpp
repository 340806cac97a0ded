// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SendToServer.h"

#include "core/ClientRoot.h"
#include "core/GameConnection.h"
#include "core/Logging.h"

// Finds the client that from sits under and passes text to its connection; without either one, the
// text is dropped with a debug line and the caller gets false.
bool sendToServer(const ui::Node *from, const QString &text)
{
    ClientRoot *root = ClientRoot::of(from);
    GameConnection *connection = root ? root->connection() : nullptr;
    if (!connection) {
        qCDebug(lcNet) << "command dropped: not part of a live client";
        return false;
    }
    return connection->send(text);
}
