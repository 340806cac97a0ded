#pragma once

#include "core/SendCommand.h"
#include "support/ClientFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QTest>

// Frames as the game server writes them, and what the client sent in between.
namespace panels {

// "data" exactly as given, for payloads that break the rules.
inline QString rawFrame(const QString &code, const QJsonValue &data)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("code"), code}, {QStringLiteral("data"), data}})
            .toJson(QJsonDocument::Compact));
}

// "data" carries the payload's JSON text inside a string.
inline QString frame(const QString &code, const QJsonValue &payload)
{
    const QByteArray text = payload.isArray()
                                ? QJsonDocument(payload.toArray()).toJson(QJsonDocument::Compact)
                                : QJsonDocument(payload.toObject()).toJson(QJsonDocument::Compact);
    return rawFrame(code, QString::fromUtf8(text));
}

// JSON written with single quotes, so tests need no escapes.
inline QJsonValue json(const char *text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(text).replace('\'', '"'));
    if (doc.isNull())
        qFatal("bad test JSON: %s", text);
    return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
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
