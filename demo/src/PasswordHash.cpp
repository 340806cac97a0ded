// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PasswordHash.h"

#include <QCryptographicHash>
#include <QLoggingCategory>
#include <QRandomGenerator>

#include <argon2.h>

// Creates, restores and checks password hashes in two schemes. New passwords go through create(),
// which yields an argon2id encoding. Stored columns come back through fromStored(), which tells
// the scheme from the prefix of the hash, and matches() then verifies by that scheme. A failed or
// damaged hash is still an object, but isValid() turns it down and matches() returns false for it.
Q_LOGGING_CATEGORY(lcPasswordHash, "jianghu.demo.password")

namespace demo {

namespace {

const QByteArray kArgon2idPrefix = QByteArrayLiteral("$argon2id$");
const int kDigestBytes = 32;

} // namespace

QByteArray PasswordHash::randomSalt()
{
    // SaltBytes must stay a multiple of 4: 16 bytes are filled as four 32-bit words from the
    // system's generator.
    quint32 words[SaltBytes / 4];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char *>(words), sizeof words);
}

PasswordHash PasswordHash::create(const QString &password)
{
    PasswordHash h;
    h.m_scheme = Scheme::Argon2id;
    h.m_salt = randomSalt();
    const QByteArray utf8 = password.toUtf8();
    // The length argon2 reports includes the closing NUL, which is cut off again below so that
    // only the text is stored.
    QByteArray encoded(
        qsizetype(argon2_encodedlen(Passes, MemoryKiB, Lanes, SaltBytes, kDigestBytes, Argon2_id)),
        '\0');
    const int status = argon2id_hash_encoded(
        Passes, MemoryKiB, Lanes, utf8.constData(), size_t(utf8.size()), h.m_salt.constData(),
        size_t(h.m_salt.size()), kDigestBytes, encoded.data(), size_t(encoded.size()));
    if (status != ARGON2_OK) {
        // Out of memory, most likely: an invalid hash matches nothing and is never stored.
        qCWarning(lcPasswordHash) << "argon2id failed:" << argon2_error_message(status);
        // An empty salt is what makes isValid() fail here, as it does not have SaltBytes bytes.
        h.m_salt.clear();
        return h;
    }
    h.m_hash = encoded.left(encoded.indexOf('\0'));
    return h;
}

PasswordHash PasswordHash::createSaltedSha256(const QString &password)
{
    PasswordHash h;
    h.m_scheme = Scheme::SaltedSha256;
    h.m_salt = randomSalt();
    h.m_hash = sha256Digest(h.m_salt, password).toHex();
    return h;
}

PasswordHash PasswordHash::fromStored(const QByteArray &salt, const QByteArray &hash)
{
    PasswordHash h;
    h.m_scheme = hash.startsWith(kArgon2idPrefix) ? Scheme::Argon2id : Scheme::SaltedSha256;
    // Only the salt is decoded, so 32 hex characters become 16 bytes; the hash keeps its stored
    // form and storedHash() returns it unchanged.
    h.m_salt = QByteArray::fromHex(salt);
    h.m_hash = hash;
    return h;
}

bool PasswordHash::isValid() const
{
    if (m_salt.size() != SaltBytes)
        return false;
    // Only the prefix is checked. If the rest is malformed, argon2id_verify returns an error and
    // the password does not match.
    if (m_scheme == Scheme::Argon2id)
        return m_hash.startsWith(kArgon2idPrefix);
    // 64 hex characters give the 32 bytes expected. The loop in matches() relies on this length
    // when it indexes the stored digest.
    return QByteArray::fromHex(m_hash).size() == kDigestBytes;
}

bool PasswordHash::matches(const QString &password) const
{
    if (!isValid())
        return false;
    const QByteArray utf8 = password.toUtf8();
    if (m_scheme == Scheme::Argon2id) {
        // The encoding carries its own salt and parameters; argon2 compares in constant time.
        return argon2id_verify(m_hash.constData(), utf8.constData(), size_t(utf8.size())) ==
               ARGON2_OK;
    }
    const QByteArray candidate = sha256Digest(m_salt, password);
    const QByteArray stored = QByteArray::fromHex(m_hash);
    // Compare every byte so the time taken does not depend on where they differ.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < candidate.size(); ++i)
        diff |= static_cast<unsigned char>(candidate[i] ^ stored[i]);
    return diff == 0;
}

QByteArray PasswordHash::sha256Digest(const QByteArray &salt, const QString &password)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Salt first, then the UTF-8 password: another order or encoding would no longer match the
    // hashes already stored.
    hash.addData(salt);
    hash.addData(password.toUtf8());
    return hash.result();
}

} // namespace demo
