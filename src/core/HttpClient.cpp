// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/HttpClient.h"

#include "core/Logging.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <memory>

namespace core {

namespace {

QByteArray encodeFields(const HttpClient::Fields &fields)
{
    QByteArray out;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += '&';
        out += QUrl::toPercentEncoding(fields[i].first);
        out += '=';
        out += QUrl::toPercentEncoding(fields[i].second);
    }
    return out;
}

const char *methodName(QNetworkAccessManager::Operation op)
{
    switch (op) {
    case QNetworkAccessManager::GetOperation:
        return "GET";
    case QNetworkAccessManager::PostOperation:
        return "POST";
    default:
        return "other";
    }
}

// Scheme, host and port: a redirect may only stay within them.
bool sameOrigin(const QUrl &a, const QUrl &b)
{
    const auto defaultPort = [](const QUrl &url) {
        return url.scheme() == QLatin1String("https") ? 443 : 80;
    };
    return a.scheme() == b.scheme() && a.host() == b.host() &&
           a.port(defaultPort(a)) == b.port(defaultPort(b));
}

} // namespace

HttpClient::HttpClient(QObject *parent)
    : QObject(parent)
{}

QPair<QByteArray, QByteArray> HttpClient::contentTypeHeader()
{
    return {QByteArrayLiteral("contentType"),
            QByteArrayLiteral("application/x-www-form-urlencoded;charset=UTF-8")};
}

QByteArray HttpClient::formBody(const Fields &fields)
{
    return encodeFields(fields);
}

QUrl HttpClient::withQuery(const QString &base, const Fields &fields)
{
    if (fields.isEmpty())
        return QUrl(base, QUrl::StrictMode);
    const QChar joiner = base.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
    // StrictMode keeps the encoded bytes exactly as built.
    return QUrl(base + joiner + QString::fromLatin1(encodeFields(fields)), QUrl::StrictMode);
}

QNetworkRequest HttpClient::request(const QUrl &url, const Headers &headers, Wait wait) const
{
    QNetworkRequest req(url);
    req.setTransferTimeout(wait == Wait::Limited ? m_answerTimeoutMs : 0);
    // Each redirect is checked against the request's origin before it is followed.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                     QNetworkRequest::UserVerifiedRedirectPolicy);
    const auto protocolHeader = contentTypeHeader();
    req.setRawHeader(protocolHeader.first, protocolHeader.second);
    for (const auto &[name, value] : headers)
        req.setRawHeader(name, value);
    return req;
}

void HttpClient::postForm(const QUrl &url, const Fields &fields, const Headers &headers,
                          QObject *context, Done done, Wait wait)
{
    QNetworkRequest req = request(url, headers, wait);
    req.setHeader(QNetworkRequest::ContentTypeHeader,
                  QByteArrayLiteral("application/x-www-form-urlencoded"));
    send(m_manager.post(req, formBody(fields)), context, std::move(done));
}

void HttpClient::postEmpty(const QUrl &url, const Headers &headers, QObject *context, Done done,
                           Wait wait)
{
    QNetworkRequest req = request(url, headers, wait);
    // Qt would add this form type to a POST anyway (with a warning); say it outright.
    req.setHeader(QNetworkRequest::ContentTypeHeader,
                  QByteArrayLiteral("application/x-www-form-urlencoded"));
    send(m_manager.post(req, QByteArray()), context, std::move(done));
}

void HttpClient::get(const QUrl &url, const Headers &headers, QObject *context, Done done,
                     Wait wait)
{
    send(m_manager.get(request(url, headers, wait)), context, std::move(done));
}

void HttpClient::send(QNetworkReply *reply, QObject *context, Done done)
{
    emit requestSent(reply->url());
    const char *method = methodName(reply->operation());
    // Only the path: the query may carry personal data, the body passwords.
    const QString path = reply->url().path();
    qCDebug(lcHttp) << method << path;

    // Why a reply was cut short by the client itself, if it was.
    enum class Cut { None, Cancelled, Redirect, TooLarge };
    auto cut = std::make_shared<Cut>(Cut::None);
    const bool hasContext = context != nullptr;
    const QPointer<QObject> guard(context);
    if (hasContext) {
        connect(context, &QObject::destroyed, reply, [reply, cut] {
            *cut = Cut::Cancelled;
            reply->abort();
        });
    }

    const QUrl origin = reply->url();
    connect(reply, &QNetworkReply::redirected, reply, [reply, origin, cut](const QUrl &target) {
        if (sameOrigin(origin, target)) {
            emit reply->redirectAllowed();
            return;
        }
        qCDebug(lcHttp) << "refused a redirect to another origin:"
                        << target.toString(QUrl::RemovePath | QUrl::RemoveQuery |
                                           QUrl::RemoveUserInfo);
        *cut = Cut::Redirect;
        reply->abort();
    });
    connect(reply, &QNetworkReply::downloadProgress, reply,
            [reply, cut](qint64 received, qint64 total) {
                if (*cut != Cut::None || (received <= MaxAnswerBytes && total <= MaxAnswerBytes))
                    return;
                qCDebug(lcHttp) << "dropped an answer over" << MaxAnswerBytes << "bytes ("
                                << qMax(received, total) << "announced or received)";
                *cut = Cut::TooLarge;
                reply->abort();
            });

    connect(reply, &QNetworkReply::finished, this,
            [reply, method, path, hasContext, guard, cut, done = std::move(done)] {
                reply->deleteLater();
                const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
                // A cut reply or one that still names a redirect is no usable answer.
                const bool answered =
                    status.isValid() && *cut == Cut::None &&
                    reply->error() != QNetworkReply::OperationCanceledError &&
                    !reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid();
                if (answered)
                    qCDebug(lcHttp) << method << path << "->" << status.toInt();
                else
                    qCDebug(lcHttp) << method << path << "-> no answer:" << reply->error();
                if (*cut == Cut::Cancelled || (hasContext && !guard) || !done)
                    return;
                if (answered)
                    done(reply->readAll());
                else
                    done(std::nullopt);
            });
}

} // namespace core
