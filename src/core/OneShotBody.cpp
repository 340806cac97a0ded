// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/OneShotBody.h"

#include <cstring>

namespace core {

// Serves a byte array from a moving position that can return to the start only after
// allowRewind(), one permission per rewind.
OneShotBody::OneShotBody(const QByteArray &bytes, QObject *parent)
    : QIODevice(parent)
    , m_bytes(bytes)
{
    open(QIODevice::ReadOnly);
}

qint64 OneShotBody::bytesAvailable() const
{
    // The base class adds bytes already read into its own buffer, which m_position has passed.
    return m_bytes.size() - m_position + QIODevice::bytesAvailable();
}

bool OneShotBody::reset()
{
    if (!m_rewindAllowed)
        return false;
    m_rewindAllowed = false;
    m_position = 0;
    return true;
}

bool OneShotBody::atEnd() const
{
    return m_position >= m_bytes.size() && QIODevice::bytesAvailable() == 0;
}

qint64 OneShotBody::readData(char *data, qint64 maxSize)
{
    const qint64 count = qMin(maxSize, m_bytes.size() - m_position);
    // -1 marks the end; a zero-length request before it gets 0.
    if (count <= 0)
        return m_position >= m_bytes.size() ? -1 : 0;
    std::memcpy(data, m_bytes.constData() + m_position, size_t(count));
    m_position += count;
    return count;
}

} // namespace core
