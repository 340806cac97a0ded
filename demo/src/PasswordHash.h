// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace demo {

// A stored password: argon2id with a random salt of each account's own, kept in its encoded form
// (parameters, salt and digest in one string). Hashes of older servers, one salted SHA-256, are
// still read and matched; needsUpgrade() says that the next successful login should replace them.
class PasswordHash
{
public:
    // argon2id parameters: 19 MiB, two passes, one lane.
    static constexpr quint32 MemoryKiB = 19 * 1024;
    static constexpr quint32 Passes = 2;
    static constexpr quint32 Lanes = 1;
    static constexpr int SaltBytes = 16;

    static PasswordHash create(const QString &password);
    // The salted SHA-256 that older servers stored (hex salt, hex digest), to read their files.
    static PasswordHash createSaltedSha256(const QString &password);
    // What the accounts table or an older server's accounts.json holds.
    static PasswordHash fromStored(const QByteArray &salt, const QByteArray &hash);

    bool matches(const QString &password) const;
    bool isValid() const;
    bool needsUpgrade() const { return m_scheme != Scheme::Argon2id; }

    // The two stored columns: the salt in hex and the argon2id encoding (or the old hex digest).
    QByteArray storedSalt() const { return m_salt.toHex(); }
    QByteArray storedHash() const { return m_hash; }

private:
    enum class Scheme { Argon2id, SaltedSha256 };

    static QByteArray randomSalt();
    static QByteArray sha256Digest(const QByteArray &salt, const QString &password);

    Scheme m_scheme = Scheme::Argon2id;
    QByteArray m_salt;
    QByteArray m_hash; // argon2id: the encoded string; SHA-256: the digest in hex
};

} // namespace demo
