// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ServerAddress.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>

namespace core {

// Turns what a player typed into one normalised base, and answers questions about bases already
// normalised. check() takes the text apart in a fixed order (scheme, authority, rest, host and
// port, path) and stops at the first fault, so the message names the earliest problem. What it
// returns is what webSocketBaseFor() and isPlainTextRemote() expect, as neither validates its
// input.
QString ServerAddress::check(const QString &text, Kind kind, QString *error)
{
    auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return QString();
    };
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return fail(QStringLiteral("请填写地址。"));

    const bool web = kind == Kind::Http;
    const QString secure = web ? QStringLiteral("https") : QStringLiteral("wss");
    const QString plain = web ? QStringLiteral("http") : QStringLiteral("ws");
    // scheme://authority, then the rest; checked piece by piece so each fault has its message.
    static const QRegularExpression shape(
        QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*)://([^/?#]*)(.*)$"));
    // With no match the captures are empty, so the scheme test below must also ask hasMatch().
    const QRegularExpressionMatch parts = shape.match(trimmed);
    const QString scheme = parts.captured(1).toLower();
    if (!parts.hasMatch() || (scheme != secure && scheme != plain))
        return fail(QStringLiteral("地址须以 %1:// 或 %2:// 开头。").arg(secure, plain));
    const QString authority = parts.captured(2);
    const QString rest = parts.captured(3);
    if (authority.contains(u'@'))
        return fail(QStringLiteral("地址中不能含有用户名或密码。"));
    if (rest.contains(u'?') || rest.contains(u'#'))
        return fail(QStringLiteral("地址中不能含有“?”或“#”之后的部分。"));

    static const QRegularExpression hostAndPort(
        QStringLiteral("^(\\[[^\\]]*\\]|[^:]*)(?::(.*))?$"));
    // "[::1]:8443" splits into "[::1]" and "8443": the brackets keep the colons of an IPv6 address
    // out of the port. "host:" captures an empty port and fails as a number, while "host" captures
    // none and skips the check.
    const QRegularExpressionMatch authorityParts = hostAndPort.match(authority);
    if (!authorityParts.hasMatch() || authorityParts.captured(1).isEmpty())
        return fail(QStringLiteral("地址中缺少主机名。"));
    if (authorityParts.hasCaptured(2)) {
        bool number = false;
        const int port = authorityParts.captured(2).toInt(&number);
        if (!number || port < 1 || port > 65535)
            return fail(QStringLiteral("端口须是 1 到 65535 之间的数字。"));
    }

    QString path = rest;
    while (path.endsWith(u'/'))
        path.chop(1);
    if (web && !path.isEmpty())
        return fail(QStringLiteral("地址只写协议、主机和端口，例如 https://example.com:8443。"));

    const QUrl url(scheme + QLatin1String("://") + authority + path, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return fail(QStringLiteral("主机名无效。"));
    if (error)
        error->clear();
    return url.toString(QUrl::FullyEncoded);
}

QString ServerAddress::webSocketBaseFor(const QString &httpBase)
{
    QUrl url(httpBase);
    url.setScheme(url.scheme().toLower() == QLatin1String("https") ? QStringLiteral("wss")
                                                                   : QStringLiteral("ws"));
    url.setPath(QStringLiteral("/wsTest"));
    return url.toString(QUrl::FullyEncoded);
}

bool ServerAddress::isPlainTextRemote(const QString &base)
{
    const QUrl url(base);
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("ws"))
        return false;
    const QString host = url.host().toLower();
    if (host == QLatin1String("localhost") || host.endsWith(QLatin1String(".localhost")))
        return false;
    const QHostAddress address(host);
    return address.isNull() || !address.isLoopback();
}

} // namespace core
