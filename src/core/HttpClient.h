#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace core {

// Requests to the game server and the identity service. Form bodies and query values are
// percent-encoded as UTF-8 (a "+" in a value arrives as "+", not as a blank). Answers are handled
// on the main thread; the client sets no time-out and never retries.
//
// Every request carries the protocol's own "contentType" header (contentTypeHeader()); the client
// adds it itself, so callers pass only their extra headers. A caller's header of the same name
// replaces it.
class HttpClient : public QObject
{
    Q_OBJECT

public:
    using Fields = QList<QPair<QString, QString>>;
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    // The body of the server's answer whenever it answered with an HTTP status (4xx and 5xx
    // too), or nullopt when no answer came (connection refused, host not found, ...).
    using Done = std::function<void(const std::optional<QByteArray> &body)>;

    explicit HttpClient(QObject *parent = nullptr);

    // The protocol's own header that every request carries.
    static QPair<QByteArray, QByteArray> contentTypeHeader();
    static QByteArray formBody(const Fields &fields);
    // base followed by "?" and the percent-encoded fields ("&" when base already holds a query).
    static QUrl withQuery(const QString &base, const Fields &fields);

    // POST with a URL-encoded form body; the standard Content-Type is set as well.
    // done runs once, on the main thread; never when context (if given) is destroyed first, in
    // which case the request is aborted.
    void postForm(const QUrl &url, const Fields &fields, const Headers &headers, QObject *context,
                  Done done);
    // POST with no body (parameters travel in the URL); the standard Content-Type is the form type
    // too, which Qt would add to any POST.
    void postEmpty(const QUrl &url, const Headers &headers, QObject *context, Done done);
    void get(const QUrl &url, const Headers &headers, QObject *context, Done done);

private:
    QNetworkRequest request(const QUrl &url, const Headers &headers) const;
    void send(QNetworkReply *reply, QObject *context, Done done);

    QNetworkAccessManager m_manager;
};

} // namespace core
