#pragma once

#include "core/SendCommand.h"
#include "support/ClientFixture.h"
#include "support/Frames.h"

#include <QJsonValue>
#include <QTest>

// What the client sent between frames, and the frames builder under the names these tests use.
namespace panels {

// The names the panel tests know the frames builder by.
inline QString rawFrame(const QString &code, const QJsonValue &data)
{
    return frames::raw(code, data);
}
inline QString frame(const QString &code, const QJsonValue &payload)
{
    return frames::game(code, payload);
}
inline QJsonValue json(const char *text)
{
    return frames::json(text);
}

// Frames arrive in order on one connection: once a marker is in, everything sent before it is.
// Returns the index just after the marker.
inline int mark(ClientFixture &f)
{
    static int count = 0;
    const QString marker = QStringLiteral("#mark%1").arg(++count);
    SendCommand(marker);
    const bool arrived =
        QTest::qWaitFor([&] { return f.server.peer(0).frames.contains(marker); }, 5000);
    return arrived ? int(f.server.peer(0).frames.lastIndexOf(marker)) + 1 : -1;
}

// Everything the client sent since the mark at `from`.
inline QStringList sentSince(ClientFixture &f, int from)
{
    const int end = mark(f) - 1;
    if (from < 0 || end < from)
        return {QStringLiteral("<no marker>")};
    return f.server.peer(0).frames.mid(from, end - from);
}

} // namespace panels
