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
