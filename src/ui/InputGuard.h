// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

#include <exception>

namespace ui {

Q_DECLARE_LOGGING_CATEGORY(lcInput)

// The one entry of each input event (a tap, a toggle): whatever its handlers throw ends there,
// logged, and never crosses into Qt's signal and slot machinery or QML.
template <class F> void guardInput(const char *what, F &&handler)
{
    try {
        handler();
    } catch (const std::exception &e) {
        qCWarning(lcInput) << what << "handler failed:" << e.what();
    }
}

} // namespace ui
