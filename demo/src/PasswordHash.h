// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace demo {

// Salted SHA-256 of a password: enough for a demo (a production server wants a slow key
// derivation such as Argon2 or PBKDF2).
class PasswordHash
{
public:
    static PasswordHash create(const QString &password);
    static PasswordHash fromStored(const QByteArray &saltHex, const QByteArray &hashHex);

    bool matches(const QString &password) const;
    QByteArray saltHex() const { return m_salt.toHex(); }
    QByteArray hashHex() const { return m_hash.toHex(); }
    bool isValid() const { return m_salt.size() == 16 && m_hash.size() == 32; }

private:
    static QByteArray digest(const QByteArray &salt, const QString &password);

    QByteArray m_salt;
    QByteArray m_hash;
};

} // namespace demo
