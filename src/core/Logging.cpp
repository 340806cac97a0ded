// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Logging.h"

// Defines the log categories of the client, each enabled from warning level up, so qCDebug lines
// stay silent until logging rules enable them.
Q_LOGGING_CATEGORY(lcNet, "jianghu.net", QtWarningMsg)
Q_LOGGING_CATEGORY(lcDispatch, "jianghu.dispatch", QtWarningMsg)
Q_LOGGING_CATEGORY(lcHttp, "jianghu.http", QtWarningMsg)
Q_LOGGING_CATEGORY(lcStore, "jianghu.store", QtWarningMsg)
Q_LOGGING_CATEGORY(lcUi, "jianghu.ui", QtWarningMsg)
Q_LOGGING_CATEGORY(lcFight, "jianghu.fight", QtWarningMsg)
