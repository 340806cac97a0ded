// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/HttpClient.h"
#include "support/FormParser.h"
#include "support/HostileHttpServer.h"
#include "support/SilentServer.h"
#include "support/TestHttpServer.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QLoggingCategory>
#include <QTcpServer>
#include <QtTest>

#include <memory>
#include <optional>

using core::HttpClient;
using testsupport::FormParser;

namespace {

// Runs HttpClient against servers on the loopback addresses and checks both what reaches the
// server and what the caller gets back. init starts a fresh QHttpServer for each test, whose
// routes store requests in m_received; tests of redirects, size limits, silence and broken
// connections start special servers of their own. An Answer counts the callbacks and keeps the
// last body, with an empty optional meaning that no usable answer came. Tests wait for the count
// to reach one, and some wait on to catch a second call. cleanup releases a held responder before
// the server.
struct Received
{
    QHttpServerRequest::Method method = QHttpServerRequest::Method::Unknown;
    QString path;
    QByteArray rawQuery;
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // Header names are case-insensitive on the wire; a missing header reads as null.
    QByteArray header(const QByteArray &name) const
    {
        for (const auto &[key, value] : headers) {
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return value;
        }
        return {};
    }
    // header() stops at the first match, so only a count can show that a header was sent twice.
    int headerCount(const QByteArray &name) const
    {
        int n = 0;
        for (const auto &header : headers)
            n += header.first.compare(name, Qt::CaseInsensitive) == 0 ? 1 : 0;
        return n;
    }
};

// Collects one answer of the client.
struct Answer
{
    // Counted apart from body, because an empty body is both the starting state and a valid
    // outcome.
    int calls = 0;
    std::optional<QByteArray> body;

    // The returned function keeps a pointer to this Answer, which must therefore stay in place for
    // as long as a request can still call it.
    HttpClient::Done callback()
    {
        return [this](const std::optional<QByteArray> &b) {
            ++calls;
            body = b;
        };
    }
};

// Global because a Qt message handler is a plain function and cannot capture the test object.
QStringList logLines;

void collectLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    logLines << message;
}

} // namespace

// Lets the field list travel through a QTest data column. The macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(HttpClient::Fields)

class TestHttp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formFieldsArriveIntact_data();
    void formFieldsArriveIntact();
    void formCarriesBothContentTypeHeaders();
    void queryValuesArriveIntact_data();
    void queryValuesArriveIntact();
    void getCarriesQueryAndHeaders();
    void errorStatusYieldsBody_data();
    void errorStatusYieldsBody();
    void refusedPortYieldsNoAnswer();
    void destroyedContextGetsNoCallback();
    void destroyedContextAbortsPendingRequest();
    void logShowsNeitherFormNorQueryValues();
    void redirectToAnotherOriginIsRefused_data();
    void redirectToAnotherOriginIsRefused();
    void redirectWithinTheOriginIsFollowed();
    void oversizedAnswerIsDropped_data();
    void oversizedAnswerIsDropped();
    void limitedRequestGivesUpWithoutAnswer();
    void failedTlsHandshakeYieldsNoAnswer();
    void droppedAnswerIsNeverResent_data();
    void droppedAnswerIsNeverResent();
    void deadlineHoldsAgainstATrickle();
    void announcedOversizeIsRefusedBeforeReading();
    void endlessAnswerStopsAtTheCap();

private:
    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path));
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    void record(const QHttpServerRequest &request);

    std::unique_ptr<QHttpServer> m_server;
    // Keeps the request to /tavo/hold unanswered. While null, it also tells that the request has
    // not arrived yet.
    std::unique_ptr<QHttpServerResponder> m_held;
    // Chosen anew by init for each test, so url() and base() are of use only after init.
    quint16 m_port = 0;
    // Requests in order of arrival, emptied by init; tests rely on its size to show that a request
    // went out once.
    QList<Received> m_received;
};

void TestHttp::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

// Copies what the tests need, because the request object belongs to the handler call and the
// checks run later.
void TestHttp::record(const QHttpServerRequest &request)
{
    Received r;
    r.method = request.method();
    r.url = request.url();
    r.path = request.url().path();
    // Keeps the percent-encoding, so that a test can compare the encoded form and not just the
    // decoded values.
    r.rawQuery = request.url().query(QUrl::FullyEncoded).toLatin1();
    r.headers = request.headers();
    r.body = request.body();
    m_received << r;
}

void TestHttp::init()
{
    m_received.clear();
    m_server = std::make_unique<QHttpServer>();
    m_server->route("/tavo/echo", [this](const QHttpServerRequest &request) {
        record(request);
        return QHttpServerResponse("application/json", R"({"code":"200"})");
    });
    m_server->route("/eid/check", [this](const QHttpServerRequest &request) {
        record(request);
        return QHttpServerResponse("application/json", R"({"code":"0"})");
    });
    m_server->route("/tavo/status", [this](const QHttpServerRequest &request) {
        record(request);
        // The caller names the status in the query, so one route serves the rows for 400 and 500.
        const int status = request.query().queryItemValue(QStringLiteral("status")).toInt();
        return QHttpServerResponse("application/json", R"({"code":"500","message":"出错了"})",
                                   static_cast<QHttpServerResponse::StatusCode>(status));
    });
    m_server->route("/tavo/hold",
                    [this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
                        record(request);
                        // Never answered: the client gives up first.
                        m_held = std::make_unique<QHttpServerResponder>(std::move(responder));
                    });
    // Port 0 lets the system pick a free port, which avoids clashes between parallel runs; a
    // result of 0 means that listening failed.
    m_port = m_server->listen(QHostAddress::LocalHost, 0);
    QVERIFY(m_port != 0);
}

void TestHttp::cleanup()
{
    // The responder refers to a connection of the server, so it is let go before the server is
    // destroyed.
    m_held.reset();
    m_server.reset();
}

// Each row holds characters that have a meaning in a form body. A plus sent unescaped would arrive
// as a blank, and %41%2B% sent without encoding its percent signs would arrive as A+%. The last
// row puts such characters into the field names too.
void TestHttp::formFieldsArriveIntact_data()
{
    QTest::addColumn<HttpClient::Fields>("fields");

    auto row = [](const char *name, const QString &user, const QString &password) {
        QTest::newRow(name) << HttpClient::Fields{{QStringLiteral("userName"), user},
                                                  {QStringLiteral("passWord"), password}};
    };
    row("plain", QStringLiteral("hero"), QStringLiteral("secret1"));
    row("ampersand", QStringLiteral("a&b"), QStringLiteral("pa&ss"));
    row("equals", QStringLiteral("a=b"), QStringLiteral("==x=="));
    row("plus", QStringLiteral("a+b"), QStringLiteral("+1+"));
    row("blanks", QStringLiteral("a b"), QStringLiteral("  two  blanks "));
    row("percent", QStringLiteral("100%"), QStringLiteral("%41%2B%"));
    row("chinese", QStringLiteral("张三丰"), QStringLiteral("武当✔派"));
    row("empty values", QString(), QString());
    row("empty user", QString(), QStringLiteral("x"));
    row("everything", QStringLiteral("李 四+&=%"), QStringLiteral("p@ss w+rd&x=%y#z?/"));
    QTest::newRow("odd names") << HttpClient::Fields{
        {QStringLiteral("a b&c=d+e"), QStringLiteral("v")},
        {QStringLiteral("名"), QStringLiteral("值")}};
}

void TestHttp::formFieldsArriveIntact()
{
    QFETCH(HttpClient::Fields, fields);

    HttpClient http;
    Answer answer;
    http.postForm(url(QStringLiteral("/tavo/echo")), fields, {}, this, answer.callback());
    QTRY_COMPARE(answer.calls, 1);
    QVERIFY(answer.body.has_value());
    QCOMPARE(*answer.body, QByteArray(R"({"code":"200"})"));

    QCOMPARE(m_received.size(), 1);
    const Received &r = m_received.first();
    QCOMPARE(r.method, QHttpServerRequest::Method::Post);
    // Ties the bytes on the wire to formBody; the parser below then checks separately that those
    // bytes still mean the same fields.
    QCOMPARE(r.body, HttpClient::formBody(fields));
    const FormParser::Fields parsed = FormParser::parse(r.body);
    // Count and order must both match, so an empty field may not be left out and a stray ampersand
    // may not add one.
    QCOMPARE(parsed.size(), fields.size());
    for (qsizetype i = 0; i < fields.size(); ++i) {
        QCOMPARE(parsed[i].first, fields[i].first);
        QCOMPARE(parsed[i].second, fields[i].second);
    }
}

// A form carries two headers: contentType, spelled without a hyphen and with a charset, and the
// standard Content-Type without one. They are different names to HTTP, so neither replaces the
// other.
void TestHttp::formCarriesBothContentTypeHeaders()
{
    HttpClient http;
    Answer answer;
    http.postForm(url(QStringLiteral("/tavo/echo")), {{QStringLiteral("k"), QStringLiteral("v")}},
                  {}, this, answer.callback());
    QTRY_COMPARE(answer.calls, 1);

    QCOMPARE(m_received.size(), 1);
    const Received &r = m_received.first();
    QCOMPARE(r.header("contentType"),
             QByteArray("application/x-www-form-urlencoded;charset=UTF-8"));
    QCOMPARE(r.headerCount("contentType"), 1);
    QCOMPARE(r.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    QCOMPARE(HttpClient::contentTypeHeader().first, QByteArray("contentType"));
}

void TestHttp::queryValuesArriveIntact_data()
{
    QTest::addColumn<QString>("idcard");
    QTest::addColumn<QString>("name");

    QTest::newRow("plain") << QStringLiteral("11010519491231002X") << QStringLiteral("Zhang");
    QTest::newRow("chinese") << QStringLiteral("110105194912310021") << QStringLiteral("张三");
    // Unescaped, this value would end idcard at 1 and add a second name; the test then finds more
    // than two pairs.
    QTest::newRow("delimiters") << QStringLiteral("1&name=evil") << QStringLiteral("a+b c=d&e");
    // Without encoding, %41 would decode to A and the # would cut off the rest as a fragment.
    QTest::newRow("percent and hash") << QStringLiteral("%41") << QStringLiteral("x#y?z/%");
    QTest::newRow("empty") << QString() << QString();
}

void TestHttp::queryValuesArriveIntact()
{
    QFETCH(QString, idcard);
    QFETCH(QString, name);

    const QUrl target =
        HttpClient::withQuery(base() + QStringLiteral("/eid/check"),
                              {{QStringLiteral("idcard"), idcard}, {QStringLiteral("name"), name}});
    QVERIFY(target.isValid());

    HttpClient http;
    Answer answer;
    http.postEmpty(target, {{"Authorization", "APPCODE 0123456789abcdef0123456789abcdef"}}, this,
                   answer.callback());
    QTRY_COMPARE(answer.calls, 1);
    QVERIFY(answer.body.has_value());
    QCOMPARE(*answer.body, QByteArray(R"({"code":"0"})"));

    QCOMPARE(m_received.size(), 1);
    const Received &r = m_received.first();
    QCOMPARE(r.method, QHttpServerRequest::Method::Post);
    QCOMPARE(r.path, QStringLiteral("/eid/check"));
    // Fixes the exact encoding and the order of the pairs: a+b c=d&e has to travel as
    // a%2Bb%20c%3Dd%26e.
    QCOMPARE(r.rawQuery, QByteArray("idcard=") + QUrl::toPercentEncoding(idcard) +
                             "&name=" + QUrl::toPercentEncoding(name));
    const FormParser::Fields query = FormParser::parseQuery(r.url);
    QCOMPARE(query.size(), 2);
    QCOMPARE(query[0], qMakePair(QStringLiteral("idcard"), idcard));
    QCOMPARE(query[1], qMakePair(QStringLiteral("name"), name));
    QCOMPARE(r.header("Authorization"), QByteArray("APPCODE 0123456789abcdef0123456789abcdef"));
    QCOMPARE(r.header("contentType"),
             QByteArray("application/x-www-form-urlencoded;charset=UTF-8"));
    // The values travel in the URL alone; postEmpty sends a POST without a body.
    QVERIFY(r.body.isEmpty());
}

void TestHttp::getCarriesQueryAndHeaders()
{
    // The value holds both a blank and a plus, which come out alike if either is encoded the wrong
    // way.
    const QUrl target = HttpClient::withQuery(
        base() + QStringLiteral("/tavo/echo"),
        {{QStringLiteral("userName"), QStringLiteral("侠客 1+1")}, {QStringLiteral("page"), "2"}});

    HttpClient http;
    Answer answer;
    http.get(target, {{"X-Extra", "yes"}}, this, answer.callback());
    QTRY_COMPARE(answer.calls, 1);
    QVERIFY(answer.body.has_value());

    QCOMPARE(m_received.size(), 1);
    const Received &r = m_received.first();
    QCOMPARE(r.method, QHttpServerRequest::Method::Get);
    const FormParser::Fields query = FormParser::parseQuery(r.url);
    QCOMPARE(FormParser::value(query, QStringLiteral("userName")), QStringLiteral("侠客 1+1"));
    QCOMPARE(FormParser::value(query, QStringLiteral("page")), QStringLiteral("2"));
    QCOMPARE(r.header("X-Extra"), QByteArray("yes"));
    QCOMPARE(r.header("contentType"),
             QByteArray("application/x-www-form-urlencoded;charset=UTF-8"));
}

void TestHttp::errorStatusYieldsBody_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("400") << 400;
    QTest::newRow("500") << 500;
}

// A status of 400 or 500 is still an answer: the caller gets the body and can read the server's
// own code and message from it. The empty optional is kept for requests that brought no complete
// answer.
void TestHttp::errorStatusYieldsBody()
{
    QFETCH(int, status);

    HttpClient http;
    Answer answer;
    http.postForm(HttpClient::withQuery(base() + QStringLiteral("/tavo/status"),
                                        {{QStringLiteral("status"), QString::number(status)}}),
                  {}, {}, this, answer.callback());
    QTRY_COMPARE(answer.calls, 1);
    QVERIFY(answer.body.has_value());
    QCOMPARE(*answer.body, QByteArray(R"({"code":"500","message":"出错了"})"));
}

void TestHttp::refusedPortYieldsNoAnswer()
{
    // A port that was free a moment ago: nothing listens there.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();

    HttpClient http;
    Answer answer;
    // Set beforehand so that an empty body afterwards proves the callback was given none; a fresh
    // Answer would look the same without it.
    answer.body = QByteArray("untouched");
    http.postForm(QUrl(QStringLiteral("http://127.0.0.1:%1/tavo/login/login").arg(port)),
                  {{QStringLiteral("userName"), QStringLiteral("a")}}, {}, this, answer.callback());
    QTRY_COMPARE(answer.calls, 1);
    QVERIFY(!answer.body.has_value());
    // Leaves time for a second callback, since one failure must be reported once only.
    QTest::qWait(50);
    QCOMPARE(answer.calls, 1);
}

void TestHttp::destroyedContextGetsNoCallback()
{
    HttpClient http;
    Answer gone;
    Answer alive;
    auto context = std::make_unique<QObject>();
    http.postForm(url(QStringLiteral("/tavo/echo")), {}, {}, context.get(), gone.callback());
    // Destroyed before the event loop runs again, so the answer cannot have been delivered yet.
    context.reset();
    // A second request that is answered shows the loop ran long enough for the first.
    http.postForm(url(QStringLiteral("/tavo/echo")), {}, {}, this, alive.callback());
    QTRY_COMPARE(alive.calls, 1);
    // Extra time in case the two answers come in a different order.
    QTest::qWait(50);
    QCOMPARE(gone.calls, 0);
}

void TestHttp::destroyedContextAbortsPendingRequest()
{
    HttpClient http;
    Answer gone;
    auto context = std::make_unique<QObject>();
    http.get(url(QStringLiteral("/tavo/hold")), {}, context.get(), gone.callback());
    // The request must have reached the server before the context goes, otherwise the test would
    // cover a request that was never sent.
    QTRY_VERIFY(m_held != nullptr);

    // Guarded, because the server may delete its socket once the connection closes; a null pointer
    // counts as closed in the wait below.
    QPointer<QTcpSocket> serverSide = m_held->socket();
    QVERIFY(serverSide);
    // Destroying the context is the only signal given here: the client itself lives on, so it must
    // watch the context to abort the request.
    context.reset();
    // The server sees the connection go away: the request was aborted, not left hanging.
    QTRY_VERIFY(!serverSide || serverSide->state() != QAbstractSocket::ConnectedState);
    QTest::qWait(50);
    QCOMPARE(gone.calls, 0);
}

void TestHttp::logShowsNeitherFormNorQueryValues()
{
    // Debug lines must be on, or an empty log would pass the search for secrets without proving
    // anything.
    QLoggingCategory::setFilterRules(QStringLiteral("jianghu.http.debug=true"));
    logLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectLog);

    HttpClient http;
    Answer form;
    Answer query;
    http.postForm(url(QStringLiteral("/tavo/echo")),
                  {{QStringLiteral("userName"), QStringLiteral("heroName")},
                   {QStringLiteral("passWord"), QStringLiteral("TopSecret42")}},
                  {}, this, form.callback());
    http.postEmpty(HttpClient::withQuery(base() + QStringLiteral("/eid/check"),
                                         {{QStringLiteral("idcard"), QStringLiteral("99887766")}}),
                   {{"Authorization", "APPCODE hiddenappcode"}}, this, query.callback());
    QTRY_COMPARE(form.calls + query.calls, 2);

    // The handler and the filter rules are put back before the checks below, since a failed check
    // leaves the function at once.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());

    const QString all = logLines.join(QLatin1Char('\n'));
    // Paths and status must be in the log, which shows that both requests were logged and that
    // just the values were held back.
    QVERIFY2(all.contains(QStringLiteral("/tavo/echo")), qPrintable(all));
    QVERIFY2(all.contains(QStringLiteral("/eid/check")), qPrintable(all));
    QVERIFY2(all.contains(QStringLiteral("200")), qPrintable(all));
    for (const char *secret : {"heroName", "TopSecret42", "99887766", "hiddenappcode"})
        QVERIFY2(!all.contains(QLatin1String(secret)), qPrintable(all));
}

void TestHttp::redirectToAnotherOriginIsRefused_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("host"); // where the server that the redirect names listens
    // Four statuses times two hosts give eight rows. 301 and 302 may turn a POST into a GET while
    // 307 and 308 keep it; all of them must be refused alike.
    for (int status : {301, 302, 307, 308}) {
        QTest::addRow("%d to another host", status) << status << "127.0.0.2";
        // The same host on another port is another origin too.
        QTest::addRow("%d to another port", status) << status << "127.0.0.1";
    }
}

// The second server has a good answer ready, so following the redirect would show up as a body.
// The caller must get none, the first server sees one request, and the second sees none, so
// neither the Authorization header nor the idcard value reaches it.
void TestHttp::redirectToAnotherOriginIsRefused()
{
    QFETCH(int, status);
    QFETCH(QString, host);
    TestHttpServer origin;
    TestHttpServer elsewhere{QHostAddress(host)};
    elsewhere.setAnswer(QStringLiteral("/eid/check"), R"({"code":"0"})");
    origin.setRedirect(QStringLiteral("/eid/check"),
                       elsewhere.base() + QStringLiteral("/eid/check"), status);

    HttpClient http;
    Answer answer;
    http.postEmpty(QUrl(origin.base() + QStringLiteral("/eid/check?idcard=1")),
                   {{"Authorization", "APPCODE 0123456789abcdef0123456789abcdef"}}, this,
                   answer.callback());
    QTRY_COMPARE(answer.calls, 1);
    QVERIFY(!answer.body.has_value());
    QCOMPARE(origin.requests().size(), 1);
    QTest::qWait(50);
    QVERIFY(elsewhere.requests().isEmpty());
}

// The counterpart of the refusal: a target with the same scheme, host and port is followed. With
// 307 the method and body are kept, so the second request must carry userName=hero again.
void TestHttp::redirectWithinTheOriginIsFollowed()
{
    TestHttpServer origin;
    origin.setRedirect(QStringLiteral("/tavo/old"), origin.base() + QStringLiteral("/tavo/new"),
                       307);
    origin.setAnswer(QStringLiteral("/tavo/new"), R"({"code":"200"})");
    HttpClient http;
    Answer answer;
    http.postForm(QUrl(origin.base() + QStringLiteral("/tavo/old")),
                  {{QStringLiteral("userName"), QStringLiteral("hero")}}, {}, this,
                  answer.callback());
    QTRY_COMPARE(answer.calls, 1);
    QVERIFY(answer.body.has_value());
    QCOMPARE(*answer.body, QByteArray(R"({"code":"200"})"));
    QCOMPARE(origin.requests().size(), 2);
    QCOMPARE(origin.requests().last().body, QByteArray("userName=hero"));
}

// The cap is inclusive: an answer of exactly MaxAnswerBytes is delivered whole, and one byte more
// yields no body at all, not a shortened one.
void TestHttp::oversizedAnswerIsDropped_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("delivered");
    QTest::newRow("at the cap") << HttpClient::MaxAnswerBytes << true;
    QTest::newRow("one byte over") << HttpClient::MaxAnswerBytes + 1 << false;
    QTest::newRow("64 MB") << qint64(64) * 1024 * 1024 << false;
}

void TestHttp::oversizedAnswerIsDropped()
{
    QFETCH(qint64, size);
    QFETCH(bool, delivered);
    TestHttpServer server;
    server.setAnswer(QStringLiteral("/tavo/big"), QByteArray(size, 'x'));
    HttpClient http;
    Answer answer;
    http.get(QUrl(server.base() + QStringLiteral("/tavo/big")), {}, this, answer.callback());
    // Waits up to 10 s, longer than the macro's usual 5 s, as the largest row serves 64 MB.
    QTRY_COMPARE_WITH_TIMEOUT(answer.calls, 1, 10000);
    QCOMPARE(answer.body.has_value(), delivered);
    if (delivered)
        QCOMPARE(answer.body->size(), size);
}

// Sends two requests to a server that never answers. The one marked Limited must give up after the
// set 300 ms; the other names no wait and must still be pending at the end.
void TestHttp::limitedRequestGivesUpWithoutAnswer()
{
    SilentServer silent;
    HttpClient http;
    http.setAnswerTimeout(300);
    Answer limited;
    Answer unlimited;
    http.postForm(QUrl(silent.base() + QStringLiteral("/tavo/login/login")), {}, {}, this,
                  limited.callback(), HttpClient::Wait::Limited);
    http.get(QUrl(silent.base() + QStringLiteral("/tavo/tavoAi/list")), {}, this,
             unlimited.callback());
    QElapsedTimer clock;
    clock.start();
    QTRY_COMPARE_WITH_TIMEOUT(limited.calls, 1, 3000);
    // The clock starts after the requests were made, so it can read a little under 300 when the
    // time-out fires; 250 leaves room for that.
    QVERIFY(clock.elapsed() >= 250);
    QVERIFY(!limited.body.has_value());
    // At least 250 ms have passed already, so this brings the unmarked request to 650 ms or more,
    // over twice the limit.
    QTest::qWait(400);
    QCOMPARE(unlimited.calls, 0);
    // A fresh client has the default of 15 s; the 300 ms above belong to one object only.
    QCOMPARE(HttpClient().answerTimeout(), 15000);
}

void TestHttp::failedTlsHandshakeYieldsNoAnswer()
{
    // A plain HTTP server does not speak TLS: the handshake fails.
    HttpClient http;
    Answer answer;
    http.postForm(QUrl(base().replace(QStringLiteral("http:"), QStringLiteral("https:")) +
                       QStringLiteral("/tavo/echo")),
                  {}, {}, this, answer.callback(), HttpClient::Wait::Limited);
    // 5 s is well under the default time-out of 15 s, so the callback has to come from the failed
    // handshake and not from the deadline.
    QTRY_COMPARE_WITH_TIMEOUT(answer.calls, 1, 5000);
    QVERIFY(!answer.body.has_value());
}

// Three ways to send times three moments to cut the connection give nine rows.
void TestHttp::droppedAnswerIsNeverResent_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<HostileHttpServer::Behaviour>("behaviour");
    const std::pair<const char *, HostileHttpServer::Behaviour> drops[] = {
        {"before the answer", HostileHttpServer::Behaviour::DropBeforeAnswer},
        {"in the head", HostileHttpServer::Behaviour::DropMidHead},
        {"in the body", HostileHttpServer::Behaviour::DropMidAnswer}};
    for (const auto &[when, behaviour] : drops) {
        for (const char *method : {"form", "empty", "get"})
            QTest::addRow("%s, dropped %s", method, when)
                << QString::fromLatin1(method) << behaviour;
    }
}

void TestHttp::droppedAnswerIsNeverResent()
{
    QFETCH(QString, method);
    QFETCH(HostileHttpServer::Behaviour, behaviour);
    HostileHttpServer server(behaviour);
    HttpClient http;
    Answer answer;
    const QUrl url(server.base() + QStringLiteral("/tavo/login/login"));
    const HttpClient::Headers key{{"Authorization", "APPCODE 0123456789abcdef"}};
    if (method == QLatin1String("form"))
        http.postForm(url, {{QStringLiteral("passWord"), QStringLiteral("secret")}}, {}, this,
                      answer.callback(), HttpClient::Wait::Limited);
    else if (method == QLatin1String("empty"))
        http.postEmpty(url, key, this, answer.callback(), HttpClient::Wait::Limited);
    else
        http.get(url, key, this, answer.callback(), HttpClient::Wait::Limited);
    // Again shorter than the default 15 s, so a client that missed the closed connection and sat
    // out its deadline would fail here.
    QTRY_COMPARE_WITH_TIMEOUT(answer.calls, 1, 5000);
    // A cut answer is no answer, and the request went out once only.
    QVERIFY(!answer.body.has_value());
    // Leaves time for a repeat. A request whose answer was lost may already have taken effect on
    // the server, so sending it again could do the work twice.
    QTest::qWait(300);
    QCOMPARE(server.requestCount(), 1);
    QCOMPARE(answer.calls, 1);
}

// The limit covers the whole answer. Bytes keep arriving here, so only a deadline that is not
// restarted by progress ends the request near 300 ms; one renewed by each byte would run far past
// the 2000 ms allowed below.
void TestHttp::deadlineHoldsAgainstATrickle()
{
    // One byte every 100 ms would keep a per-byte time-out of 300 ms alive for 6 s.
    HostileHttpServer server(HostileHttpServer::Behaviour::Trickle, 100);
    HttpClient http;
    http.setAnswerTimeout(300);
    Answer answer;
    QElapsedTimer clock;
    // Started before the request, so the time measured includes sending it.
    clock.start();
    http.postForm(QUrl(server.base() + QStringLiteral("/tavo/login/login")), {}, {}, this,
                  answer.callback(), HttpClient::Wait::Limited);
    QTRY_COMPARE_WITH_TIMEOUT(answer.calls, 1, 5000);
    QVERIFY(!answer.body.has_value());
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(clock.elapsed() >= 250);
}

void TestHttp::announcedOversizeIsRefusedBeforeReading()
{
    // The head alone says the answer is too large: no byte of the body is waited for.
    HostileHttpServer server(HostileHttpServer::Behaviour::AnnounceHuge);
    HttpClient http;
    Answer answer;
    // Sent without a limited wait, so no deadline can be what ends it: the announced length has
    // to.
    http.get(QUrl(server.base() + QStringLiteral("/tavo/tavoAi/list")), {}, this,
             answer.callback());
    QTRY_COMPARE_WITH_TIMEOUT(answer.calls, 1, 3000);
    QVERIFY(!answer.body.has_value());
    // Reporting no answer is not enough; the client must also close the connection, or the server
    // would go on holding it.
    QTRY_VERIFY(server.allClosed());
}

// The answer never ends and the request has no limited wait, so counting the received bytes
// against the cap is what stops it. Checking the finished size would come too late, as there is no
// finish.
void TestHttp::endlessAnswerStopsAtTheCap()
{
    HostileHttpServer server(HostileHttpServer::Behaviour::Endless);
    HttpClient http;
    Answer answer;
    http.get(QUrl(server.base() + QStringLiteral("/tavo/tavoAi/list")), {}, this,
             answer.callback());
    QTRY_COMPARE_WITH_TIMEOUT(answer.calls, 1, 10000);
    QVERIFY(!answer.body.has_value());
    // What the client let in: the cap, its own small read buffer and the kernel's socket buffers.
    const qint64 bound = HttpClient::MaxAnswerBytes + 16 * 1024 * 1024;
    QVERIFY2(server.answerBytesSent() < bound,
             qPrintable(QString::number(server.answerBytesSent())));
}

QTEST_GUILESS_MAIN(TestHttp)
#include "tst_http.moc"
