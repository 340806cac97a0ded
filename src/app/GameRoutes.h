// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class MessageDispatcher;

// The game codes and the panels that show them. The dispatcher in core parses the envelope and
// runs the account codes; this table, handed to it by the client, is the only place that knows
// which screen a game code reaches.
namespace GameRoutes {

void install(MessageDispatcher *controller);

} // namespace GameRoutes
