// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The demo server's identity check: the Authorization header (first line) and the raw query
// (the rest), checked against a fixed application code.
#include "HttpApi.h"

#include <QJsonObject>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype newline = input.indexOf('\n');
    const QByteArray authorization = newline < 0 ? input : input.left(newline);
    const QByteArray query = newline < 0 ? QByteArray() : input.mid(newline + 1);
    bool authorized = false;
    demo::HttpApi::identityCheck(QStringLiteral("0123456789abcdef0123456789abcdef"), authorization,
                                 query, &authorized);
    return 0;
}
