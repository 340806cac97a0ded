// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionTokens.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace demo {

// Hands out random login tokens and finds the user behind one again. The plain token leaves only
// through the return value of issue; both tables hold its digest, and userFor hashes what it
// receives before looking it up. The two tables must change together, since the per-user list
// decides which digest is dropped from the lookup table.
QByteArray SessionTokens::digest(const QByteArray &token)
{
    return QCryptographicHash::hash(token, QCryptographicHash::Sha256);
}

QString SessionTokens::issue(const QString &user)
{
    quint32 words[8];
    QRandomGenerator::system()->fillRange(words);
    // Eight 32-bit words make 32 bytes, which become 43 characters that fit in a header or URL
    // unescaped.
    const QByteArray token =
        QByteArray(reinterpret_cast<const char *>(words), sizeof words)
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    const QByteArray key = digest(token);
    QList<QByteArray> &issued = m_issued[user];
    issued.append(key);
    // With PerUser at 8, a ninth login makes the list nine long and its first digest goes, which
    // ends that oldest session.
    while (issued.size() > PerUser)
        m_users.remove(issued.takeFirst());
    m_users.insert(key, user);
    return QString::fromLatin1(token);
}

std::optional<QString> SessionTokens::userFor(const QByteArray &authorization) const
{
    static const QByteArray scheme = QByteArrayLiteral("bearer ");
    // The scheme is compared without regard to case, and the length test refuses a header with
    // nothing after it.
    if (authorization.size() <= scheme.size() ||
        authorization.left(scheme.size()).toLower() != scheme)
        return std::nullopt;
    const QByteArray token = authorization.mid(scheme.size()).trimmed();
    const auto it = m_users.constFind(digest(token));
    if (it == m_users.constEnd())
        return std::nullopt;
    return *it;
}

} // namespace demo
