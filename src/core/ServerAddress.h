// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace core {

// A game server's address as the player types it: "https://host[:port]" or "http://…" for the
// HTTP base, "wss://…" or "ws://…" for a WebSocket base. Checked on entry; a fault comes with a
// message the player can act on.
class ServerAddress
{
public:
    enum class Kind { Http, WebSocket };

    // The normalised base (no trailing slash), or an empty one and the message in error.
    static QString check(const QString &text, Kind kind, QString *error);
    // The same host and port with wss/ws and the path "/wsTest".
    static QString webSocketBaseFor(const QString &httpBase);
    // True when the base is http or ws to a host that is not the loopback: the password would
    // travel readable by anybody on the way.
    static bool isPlainTextRemote(const QString &base);
};

} // namespace core
