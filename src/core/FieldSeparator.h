// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace core {

// Separates the fields of the login and creation frames; alone, it is the user name of the
// first connection, made before anyone has logged in.
inline QString fieldSeparator()
{
    return QStringLiteral("\u2714");
}

} // namespace core
