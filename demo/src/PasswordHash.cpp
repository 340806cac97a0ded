// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PasswordHash.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace demo {

PasswordHash PasswordHash::create(const QString &password)
{
    PasswordHash h;
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    h.m_salt = QByteArray(reinterpret_cast<const char *>(words), sizeof words);
    h.m_hash = digest(h.m_salt, password);
    return h;
}

PasswordHash PasswordHash::fromStored(const QByteArray &saltHex, const QByteArray &hashHex)
{
    PasswordHash h;
    h.m_salt = QByteArray::fromHex(saltHex);
    h.m_hash = QByteArray::fromHex(hashHex);
    return h;
}

bool PasswordHash::matches(const QString &password) const
{
    if (!isValid())
        return false;
    const QByteArray candidate = digest(m_salt, password);
    // Compare every byte so the time taken does not depend on where they differ.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < candidate.size(); ++i)
        diff |= static_cast<unsigned char>(candidate[i] ^ m_hash[i]);
    return diff == 0;
}

QByteArray PasswordHash::digest(const QByteArray &salt, const QString &password)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(salt);
    hash.addData(password.toUtf8());
    return hash.result();
}

} // namespace demo
