// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/RepeatedTapFilter.h"

namespace common {

bool RepeatedTapFilter::accept()
{
    if (m_lastAccepted.isValid() && !m_lastAccepted.hasExpired(IntervalMs))
        return false;
    m_lastAccepted.start();
    return true;
}

} // namespace common
