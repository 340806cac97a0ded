// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Sends text as one text frame over the connection in ConstantConfiguration::WebSocket and tells
// whether it went out. With no open connection nothing is queued: the frame is dropped and the
// player is told that it was not sent.
bool sendToServer(const QString &text);
