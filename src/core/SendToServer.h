// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace ui {
class Node;
}

// Sends text as one text frame over the game connection of the client that from belongs to, and
// tells whether it went out (see GameConnection::send).
bool sendToServer(const ui::Node *from, const QString &text);
