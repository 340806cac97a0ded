// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The demo server's reading of form bodies and query strings.
#include "FormFields.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto fields = demo::FormFields::parse(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    (void)fields.value(QStringLiteral("userName"));
    (void)fields.contains(QStringLiteral("passWord"));
    return 0;
}
