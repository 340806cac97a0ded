// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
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
// on the main thread; the client never retries, and neither does Qt's HTTP layer: a request whose
// answer is cut short fails, it is not sent again.
//
// Every request carries the protocol's own "contentType" header (contentTypeHeader()); the client
// adds it itself, so callers pass only their extra headers. A caller's header of the same name
// replaces it.
//
// Redirects are followed only within the origin of the request (scheme, host and port): a form
// that carries a password or a header that carries a key never travels to another host. An
// answer that announces more than MaxAnswerBytes is refused before its body is read, and one that
// grows past it is dropped as soon as it does.
class HttpClient : public QObject
{
    Q_OBJECT

public:
    using Fields = QList<QPair<QString, QString>>;
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    // The body of the server's answer whenever it answered with an HTTP status (4xx and 5xx
    // too), or nullopt when no usable answer came: no connection, a failed TLS handshake, a
    // redirect to another origin, an answer over the size cap, an answer cut short by the
    // connection, or the deadline of a Limited request.
    using Done = std::function<void(const std::optional<QByteArray> &body)>;

    // Limited requests give up answerTimeout() after they were made, however the answer trickles
    // in; the others wait as long as the server needs.
    enum class Wait { Unlimited, Limited };

    // Large enough for any answer the protocol knows (a full script list is a few kilobytes).
    static constexpr qint64 MaxAnswerBytes = 4 * 1024 * 1024;
    static constexpr int DefaultAnswerTimeoutMs = 15000;

    explicit HttpClient(QObject *parent = nullptr);

    // The protocol's own header that every request carries.
    static QPair<QByteArray, QByteArray> contentTypeHeader();
    static QByteArray formBody(const Fields &fields);
    // base followed by "?" and the percent-encoded fields ("&" when base already holds a query).
    static QUrl withQuery(const QString &base, const Fields &fields);

    int answerTimeout() const { return m_answerTimeoutMs; }
    void setAnswerTimeout(int ms) { m_answerTimeoutMs = ms; }

    // POST with a URL-encoded form body; the standard Content-Type is set as well.
    // done runs once, on the main thread; never when context (if given) is destroyed first, in
    // which case the request is aborted.
    void postForm(const QUrl &url, const Fields &fields, const Headers &headers, QObject *context,
                  Done done, Wait wait = Wait::Unlimited);
    // POST with no body (parameters travel in the URL); the standard Content-Type is the form type
    // too, which Qt would add to any POST.
    void postEmpty(const QUrl &url, const Headers &headers, QObject *context, Done done,
                   Wait wait = Wait::Unlimited);
    void get(const QUrl &url, const Headers &headers, QObject *context, Done done,
             Wait wait = Wait::Unlimited);

signals:
    // A request has gone out (its address only: bodies may carry a password).
    void requestSent(const QUrl &url);

private:
    QNetworkRequest request(const QUrl &url, const Headers &headers) const;
    QNetworkReply *post(QNetworkRequest req, const QByteArray &body);
    QNetworkReply *sendOnce(QNetworkRequest req, const QByteArray &verb, const QByteArray &body);
    void send(QNetworkReply *reply, QObject *context, Done done, Wait wait);

    QNetworkAccessManager m_manager;
    int m_answerTimeoutMs = DefaultAnswerTimeoutMs;
};

} // namespace core
