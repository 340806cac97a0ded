// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>

namespace common {

// Tells a tap from its accidental repeat: a finger that bounces, or a double tap on a button
// meant to be tapped once, must not send a command twice.
class RepeatedTapFilter
{
public:
    static constexpr int IntervalMs = 300;

    // True for a tap to act on; false for one within IntervalMs of the last tap acted on.
    bool accept();

private:
    QElapsedTimer m_lastAccepted;
};

} // namespace common
