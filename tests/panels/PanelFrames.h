// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/ClientFixture.h"
#include "support/Frames.h"

#include <QJsonValue>

// The frames builder and ClientFixture's marks under the names the panel tests use.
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

// The names the panel tests know ClientFixture::mark and sentSince by.
inline int mark(ClientFixture &f)
{
    return f.mark();
}
inline QStringList sentSince(ClientFixture &f, int from)
{
    return f.sentSince(from);
}

} // namespace panels
