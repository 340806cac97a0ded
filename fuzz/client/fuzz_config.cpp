// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading jianghu.conf: any bytes in the file give settings or the defaults, never a crash.
#include "core/DeploymentSettings.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("jianghu.conf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();
    const core::DeploymentSettings settings =
        core::DeploymentSettings::load({QStringLiteral("jianghu")}, QProcessEnvironment(), {path});
    (void)settings.ip.size();
    (void)settings.ws.size();
    (void)settings.cardHost.size();
    (void)settings.cardAppCode.size();
    (void)settings.registrationMail.size();
    return 0;
}
