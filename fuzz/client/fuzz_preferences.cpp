// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading preferences.ini: any bytes in the file read as values or fallbacks, and writing values
// into it and reading it again goes without a crash.
#include "core/Preferences.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preferences.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    {
        core::Preferences preferences(path);
        (void)preferences.getInt(QStringLiteral("fight_plane"));
        (void)preferences.getInt(QStringLiteral("cardliness"), 1);
        (void)preferences.getString(QStringLiteral("userName")).size();
        (void)preferences.hasKey(QStringLiteral("passWord"));
        preferences.setInt(QStringLiteral("fight_plane"), 1);
        preferences.setString(QStringLiteral("userName"), QStringLiteral("张三 &="));
    }
    const core::Preferences reread(path);
    (void)reread.getInt(QStringLiteral("fight_plane"));
    (void)reread.getString(QStringLiteral("userName")).size();
    return 0;
}
