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

QNetworkRequest HttpClient::request(const QUrl &url, const Headers &headers) const
{
    QNetworkRequest req(url);
    // No time-out of our own: the answer may take as long as the server needs.
    req.setTransferTimeout(0);
    const auto protocolHeader = contentTypeHeader();
    req.setRawHeader(protocolHeader.first, protocolHeader.second);
    for (const auto &[name, value] : headers)
        req.setRawHeader(name, value);
    return req;
}

void HttpClient::postForm(const QUrl &url, const Fields &fields, const Headers &headers,
                          QObject *context, Done done)
{
    QNetworkRequest req = request(url, headers);
    req.setHeader(QNetworkRequest::ContentTypeHeader,
                  QByteArrayLiteral("application/x-www-form-urlencoded"));
    send(m_manager.post(req, formBody(fields)), context, std::move(done));
}

void HttpClient::postEmpty(const QUrl &url, const Headers &headers, QObject *context, Done done)
{
    QNetworkRequest req = request(url, headers);
    // Qt would add this form type to a POST anyway (with a warning); say it outright.
    req.setHeader(QNetworkRequest::ContentTypeHeader,
                  QByteArrayLiteral("application/x-www-form-urlencoded"));
    send(m_manager.post(req, QByteArray()), context, std::move(done));
}

void HttpClient::get(const QUrl &url, const Headers &headers, QObject *context, Done done)
{
    send(m_manager.get(request(url, headers)), context, std::move(done));
}

void HttpClient::send(QNetworkReply *reply, QObject *context, Done done)
{
    const char *method = methodName(reply->operation());
    // Only the path: the query may carry personal data, the body passwords.
    const QString path = reply->url().path();
    qCDebug(lcHttp) << method << path;

    const bool hasContext = context != nullptr;
    const QPointer<QObject> guard(context);
    auto cancelled = std::make_shared<bool>(false);
    if (hasContext) {
        connect(context, &QObject::destroyed, reply, [reply, cancelled] {
            *cancelled = true;
            reply->abort();
        });
    }

    connect(reply, &QNetworkReply::finished, this,
            [reply, method, path, hasContext, guard, cancelled, done = std::move(done)] {
                reply->deleteLater();
                const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
                if (status.isValid())
                    qCDebug(lcHttp) << method << path << "->" << status.toInt();
                else
                    qCDebug(lcHttp) << method << path << "-> no answer:" << reply->error();
                if (*cancelled || (hasContext && !guard) || !done)
                    return;
                if (status.isValid())
                    done(reply->readAll());
                else
                    done(std::nullopt);
            });
}

} // namespace core
