#pragma once

#include <QString>

namespace demo {

class Session;

// The character's panels and status messages.
class Panels
{
public:
    static QString navigation();
    static QString hp(const Session &player);
    static QString score(const Session &player);
    // type is one of the six categories; anything else reads as the first.
    static QString skills(const Session &player, const QString &type);
    static QString tasks(const Session &player);
    static QString taskHint(const Session &player, const QString &which);
    static QString bag(const Session &player);
    static QString equipment(const Session &player);

    // Tasks are done when their room was visited or, for the last, a sparring was won.
    static bool taskDone(const Session &player, int index);
};

} // namespace demo
