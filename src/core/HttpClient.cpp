// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/HttpClient.h"

#include "core/Logging.h"
#include "core/OneShotBody.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace core {

namespace {

// Keeps the order of the fields and any repeated names. The pairs a = "1 2" and b = "x&y" give
// "a=1%202&b=x%26y", so a separator inside a value cannot split it.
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

// What Qt buffers of an answer before the client takes it over and counts it against the cap.
constexpr qint64 ReadBufferBytes = 64 * 1024;

// Errors that mean the answer did not arrive whole, whatever status its head carried: the
// connection or the proxy failed, the request would have had to go out again, or the answer broke
// the protocol.
bool cutShort(QNetworkReply::NetworkError error)
{
    return (error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied) ||
           error == QNetworkReply::ContentReSendError ||
           error == QNetworkReply::ProtocolUnknownError || error == QNetworkReply::ProtocolFailure;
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
    // Without fields the base stays as it is, with no dangling "?".
    if (fields.isEmpty())
        return QUrl(base, QUrl::StrictMode);
    const QChar joiner = base.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
    // StrictMode keeps the encoded bytes exactly as built.
    return QUrl(base + joiner + QString::fromLatin1(encodeFields(fields)), QUrl::StrictMode);
}

QNetworkRequest HttpClient::request(const QUrl &url, const Headers &headers) const
{
    QNetworkRequest req(url);
    // Qt's own time-out restarts with every byte; the deadline in send() does not.
    req.setTransferTimeout(0);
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
    QNetworkRequest req = request(url, headers);
    req.setHeader(QNetworkRequest::ContentTypeHeader,
                  QByteArrayLiteral("application/x-www-form-urlencoded"));
    send(post(req, formBody(fields)), context, std::move(done), wait);
}

void HttpClient::postEmpty(const QUrl &url, const Headers &headers, QObject *context, Done done,
                           Wait wait)
{
    QNetworkRequest req = request(url, headers);
    // Qt would add this form type to a POST anyway (with a warning); say it outright.
    req.setHeader(QNetworkRequest::ContentTypeHeader,
                  QByteArrayLiteral("application/x-www-form-urlencoded"));
    send(post(req, QByteArray()), context, std::move(done), wait);
}

QNetworkReply *HttpClient::post(QNetworkRequest req, const QByteArray &body)
{
    return sendOnce(std::move(req), "POST", body);
}

QNetworkReply *HttpClient::sendOnce(QNetworkRequest req, const QByteArray &verb,
                                    const QByteArray &body)
{
    // Unbuffered, so that Qt's HTTP layer asks this body itself to rewind for a resend, and it
    // refuses. Even an empty body is given, since Qt resends a request without one unasked.
    auto *device = new OneShotBody(body);
    req.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    req.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    QNetworkReply *reply = verb == "POST" ? m_manager.post(req, device)
                                          : m_manager.sendCustomRequest(req, verb, device);
    device->setParent(reply);
    return reply;
}

void HttpClient::get(const QUrl &url, const Headers &headers, QObject *context, Done done,
                     Wait wait)
{
    send(sendOnce(request(url, headers), "GET", QByteArray()), context, std::move(done), wait);
}

void HttpClient::send(QNetworkReply *reply, QObject *context, Done done, Wait wait)
{
    emit requestSent(reply->url());
    const char *method = methodName(reply->operation());
    // Only the path: the query may carry personal data, the body passwords.
    const QString path = reply->url().path();
    qCDebug(lcHttp) << method << path;

    // Why a reply was cut short by the client itself, if it was.
    enum class Cut { None, Cancelled, Redirect, TooLarge, Deadline };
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
    // The body as it arrives, taken over from Qt's small read buffer and counted against the cap.
    auto body = std::make_shared<QByteArray>();
    connect(reply, &QNetworkReply::redirected, reply,
            [reply, origin, cut, body](const QUrl &target) {
                if (sameOrigin(origin, target)) {
                    // Whatever the redirect itself carried is no part of the answer.
                    body->clear();
                    emit reply->redirectAllowed();
                    return;
                }
                qCDebug(lcHttp) << "refused a redirect to another origin:"
                                << target.toString(QUrl::RemovePath | QUrl::RemoveQuery |
                                                   QUrl::RemoveUserInfo);
                *cut = Cut::Redirect;
                reply->abort();
            });
    if (wait == Wait::Limited) {
        auto *deadline = new QTimer(reply);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, reply, [reply, cut] {
            if (*cut != Cut::None || reply->isFinished())
                return;
            qCDebug(lcHttp) << "gave up: no whole answer within the deadline";
            *cut = Cut::Deadline;
            reply->abort();
        });
        deadline->start(m_answerTimeoutMs);
    }

    const auto tooLarge = [reply, cut](qint64 bytes) {
        qCDebug(lcHttp) << "dropped an answer over" << MaxAnswerBytes << "bytes (" << bytes
                        << "announced or received)";
        *cut = Cut::TooLarge;
        reply->abort();
    };
    reply->setReadBufferSize(ReadBufferBytes);
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, cut, tooLarge, origin] {
        // Qt's HTTP layer rewinds the body for a 307 or 308 before it reports the redirect;
        // within the origin that second send is the redirect itself, not a resend.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QVariant location = reply->header(QNetworkRequest::LocationHeader);
        if ((status == 307 || status == 308) && location.isValid() &&
            sameOrigin(origin, origin.resolved(location.toUrl()))) {
            if (auto *body = reply->findChild<OneShotBody *>())
                body->allowRewind();
        }
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (*cut == Cut::None && length.isValid() && length.toLongLong() > MaxAnswerBytes)
            tooLarge(length.toLongLong());
    });
    connect(reply, &QNetworkReply::readyRead, reply, [reply, cut, body, tooLarge] {
        if (*cut != Cut::None)
            return;
        body->append(reply->read(MaxAnswerBytes + 1 - body->size()));
        if (body->size() > MaxAnswerBytes)
            tooLarge(body->size());
    });

    connect(reply, &QNetworkReply::finished, this,
            [reply, method, path, hasContext, guard, cut, body, done = std::move(done)] {
                reply->deleteLater();
                if (*cut == Cut::None) {
                    body->append(reply->read(MaxAnswerBytes + 1 - body->size()));
                    if (body->size() > MaxAnswerBytes || reply->bytesAvailable() > 0)
                        *cut = Cut::TooLarge;
                }
                const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
                // A cut reply or one that still names a redirect is no usable answer.
                const bool answered =
                    status.isValid() && *cut == Cut::None && !cutShort(reply->error()) &&
                    reply->error() != QNetworkReply::OperationCanceledError &&
                    !reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid();
                if (answered)
                    qCDebug(lcHttp) << method << path << "->" << status.toInt();
                else
                    qCDebug(lcHttp) << method << path << "-> no answer:" << reply->error();
                if (*cut == Cut::Cancelled || (hasContext && !guard) || !done)
                    return;
                if (answered)
                    done(*body);
                else
                    done(std::nullopt);
            });
}

} // namespace core
