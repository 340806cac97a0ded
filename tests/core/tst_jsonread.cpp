// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/JsonRead.h"
#include "core/MalformedMessage.h"

#include <QJsonDocument>
#include <QLocale>
#include <QTest>

using namespace core;

namespace {
// Gives an empty object when the text doesn't parse or its root isn't an object, with no error. A
// typo in a literal passed here therefore looks like a missing member, and a test that expects a
// throw would still pass.
QJsonObject obj(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}
} // namespace

// Checks the json readers against small documents held in the source. QtTest runs the private
// slots as tests, and a slot named with _data fills the table for the slot it is named after,
// which then runs once per row. Refusal is shown by MalformedMessage being thrown, so a reader
// that returned a default instead would fail here.
class TestJsonRead : public QObject
{
    Q_OBJECT

private slots:
    // The value column counts only in rows with ok set; the 0 in the others is a filler that
    // integerRule never compares.
    void integerRule_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("number") << QByteArray(R"({"v":200})") << true << 200;
        QTest::newRow("digits") << QByteArray(R"({"v":"200"})") << true << 200;
        QTest::newRow("negative") << QByteArray(R"({"v":-5})") << true << -5;
        QTest::newRow("negative text") << QByteArray(R"({"v":"-5"})") << true << -5;
        QTest::newRow("int max") << QByteArray(R"({"v":2147483647})") << true << 2147483647;
        // One above the largest 32-bit int: it must be refused, not wrapped to -2147483648 or
        // clamped to 2147483647.
        QTest::newRow("past int max") << QByteArray(R"({"v":2147483648})") << false << 0;
        QTest::newRow("text past int max") << QByteArray(R"({"v":"2147483648"})") << false << 0;
        QTest::newRow("fraction") << QByteArray(R"({"v":1.5})") << false << 0;
        // QString::toInt skips surrounding blanks and takes a leading plus, so this row and the
        // next fail if the reader relies on that conversion alone.
        QTest::newRow("blank text") << QByteArray(R"({"v":" 1"})") << false << 0;
        QTest::newRow("plus sign") << QByteArray(R"({"v":"+1"})") << false << 0;
        QTest::newRow("empty text") << QByteArray(R"({"v":""})") << false << 0;
        QTest::newRow("hex text") << QByteArray(R"({"v":"0x10"})") << false << 0;
        QTest::newRow("bool") << QByteArray(R"({"v":true})") << false << 0;
        QTest::newRow("null") << QByteArray(R"({"v":null})") << false << 0;
        QTest::newRow("missing") << QByteArray(R"({})") << false << 0;
    }
    // Each row is parsed afresh, and ok picks between comparing the value and requiring the
    // exception.
    void integerRule()
    {
        QFETCH(QByteArray, input);
        QFETCH(bool, ok);
        QFETCH(int, value);
        const QJsonObject o = QJsonDocument::fromJson(input).object();
        if (ok)
            QCOMPARE(json::integer(o, "v"), value);
        else
            QVERIFY_THROWS_EXCEPTION(MalformedMessage, json::integer(o, "v"));
    }

    // JSON null and the exact text "null" both give 0, while other text still follows the integer
    // rule, so "7" gives 7. A missing member is not treated as null and throws.
    void nullCountsAsZeroWhereAsked()
    {
        QCOMPARE(json::integerOrZero(obj("{\"v\":null}"), "v"), 0);
        QCOMPARE(json::integerOrZero(obj("{\"v\":\"null\"}"), "v"), 0);
        QCOMPARE(json::integerOrZero(obj("{\"v\":\"7\"}"), "v"), 7);
        QVERIFY_THROWS_EXCEPTION(MalformedMessage,
                                 json::integerOrZero(obj("{\"v\":\"NULL\"}"), "v"));
        QVERIFY_THROWS_EXCEPTION(MalformedMessage, json::integerOrZero(obj("{}"), "v"));
    }

    void textForm_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("string") << QByteArray(R"({"v":"你好"})") << QStringLiteral("你好");
        QTest::newRow("integer") << QByteArray(R"({"v":200})") << QStringLiteral("200");
        QTest::newRow("zero") << QByteArray(R"({"v":0})") << QStringLiteral("0");
        QTest::newRow("fraction") << QByteArray(R"({"v":1.25})") << QStringLiteral("1.25");
        // Numbers as people write them: a fraction in the shortest form that reads back the same,
        // a whole number with all its digits.
        QTest::newRow("tenth") << QByteArray(R"({"v":0.1})") << QStringLiteral("0.1");
        QTest::newRow("three tenths") << QByteArray(R"({"v":0.3})") << QStringLiteral("0.3");
        QTest::newRow("negative fraction")
            << QByteArray(R"({"v":-2.675})") << QStringLiteral("-2.675");
        // The exponent has at least two digits, so 1e-7 comes out as 1e-07.
        QTest::newRow("small") << QByteArray(R"({"v":1e-7})") << QStringLiteral("1e-07");
        QTest::newRow("long fraction")
            << QByteArray(R"({"v":123456.789})") << QStringLiteral("123456.789");
        QTest::newRow("whole written with a fraction")
            << QByteArray(R"({"v":20.0})") << QStringLiteral("20");
        // The exponent in the input doesn't carry over: 1e17 is a whole number within qint64
        // range, so all eighteen digits are written.
        QTest::newRow("whole written with an exponent")
            << QByteArray(R"({"v":1e17})") << QStringLiteral("100000000000000000");
        QTest::newRow("large whole")
            << QByteArray(R"({"v":100000000000000000})") << QStringLiteral("100000000000000000");
        QTest::newRow("2^53") << QByteArray(R"({"v":9007199254740992})")
                              << QStringLiteral("9007199254740992");
        QTest::newRow("-2^53") << QByteArray(R"({"v":-9007199254740992})")
                               << QStringLiteral("-9007199254740992");
        // Past 2^53 a double cannot hold it; QJsonDocument keeps the integer JSON wrote.
        QTest::newRow("past 2^53")
            << QByteArray(R"({"v":9007199254740993})") << QStringLiteral("9007199254740993");
        // As a double this would round up to 9223372036854775808, so the final 7 shows that the
        // value never went through one.
        QTest::newRow("qint64 max")
            << QByteArray(R"({"v":9223372036854775807})") << QStringLiteral("9223372036854775807");
        // Past qint64 only the double is kept: its shortest form.
        QTest::newRow("past qint64") << QByteArray(R"({"v":12345678901234567890})")
                                     << QStringLiteral("12345678901234567000");
        // Whole but far past qint64, so it takes the double's shortest form, exponent included,
        // rather than 301 digits.
        QTest::newRow("huge") << QByteArray(R"({"v":1e300})") << QStringLiteral("1e+300");
        QTest::newRow("bool") << QByteArray(R"({"v":false})") << QStringLiteral("false");
        // QCOMPARE treats null and empty strings as equal, so this row pins empty text but can't
        // tell the two apart.
        QTest::newRow("null") << QByteArray(R"({"v":null})") << QString();
        // Containers come back as compact JSON: the blank after the comma in the input is gone
        // from the result.
        QTest::newRow("array") << QByteArray(R"({"v":[1, "a"]})") << QStringLiteral(R"([1,"a"])");
    }
    void textForm()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        QCOMPARE(json::text(QJsonDocument::fromJson(input).object(), "v"), expected);
    }

    // Numbers built in the client follow the same rule as those read.
    void textFormOfHeldNumbers_data()
    {
        // The column holds QJsonValue rather than JSON text so that a row can choose whether the
        // number is built from a double or from a qint64.
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("double tenth") << QJsonValue(0.1) << QStringLiteral("0.1");
        QTest::newRow("double whole") << QJsonValue(35.0) << QStringLiteral("35");
        QTest::newRow("double 2^53") << QJsonValue(0x1p53) << QStringLiteral("9007199254740992");
        // 2^60 is 1152921504606846976, but past 2^53 a double gets its shortest digits padded with
        // zeros. The next row builds the same number from a qint64 and keeps every digit.
        QTest::newRow("double past 2^53")
            << QJsonValue(0x1p60) << QStringLiteral("1152921504606847000");
        QTest::newRow("integer past 2^53")
            << QJsonValue(qint64(1) << 60) << QStringLiteral("1152921504606846976");
        // The sign of a negative zero is dropped, so "-0" never shows.
        QTest::newRow("negative zero") << QJsonValue(-0.0) << QStringLiteral("0");
    }
    void textFormOfHeldNumbers()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QString, expected);
        QCOMPARE(json::textOf(value), expected);
        // In the C locale's form, whatever the player's locale.
        const QLocale before;
        // German writes a decimal comma, so locale-dependent formatting would turn 0.1 into "0,1"
        // and fail the comparison below.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString shown = json::textOf(value);
        // Restored before the comparison, because a failing QCOMPARE returns at once and would
        // leave the German default set for later tests.
        QLocale::setDefault(before);
        QCOMPARE(shown, expected);
    }

    // The data member has to be a string that itself holds JSON, hence the doubled escapes: the
    // first parse yields the text [{"a":1}] and the second yields the array.
    void secondParseOfData_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("ok");
        QTest::newRow("array text") << QByteArray("{\"data\":\"[{\\\"a\\\":1}]\"}") << true;
        QTest::newRow("object text") << QByteArray("{\"data\":\"{\\\"a\\\":1}\"}") << true;
        QTest::newRow("array placed directly") << QByteArray(R"({"data":[{"a":1}]})") << false;
        // The outer document is valid; only the inner text, an unfinished [{, fails, so the error
        // must come from the second parse.
        QTest::newRow("not JSON text") << QByteArray("{\"data\":\"[{\"}") << false;
        // 42 can be read as a JSON value, but only an array or an object is accepted inside the
        // text.
        QTest::newRow("scalar text") << QByteArray(R"({"data":"42"})") << false;
        QTest::newRow("missing") << QByteArray(R"({})") << false;
    }
    void secondParseOfData()
    {
        QFETCH(QByteArray, input);
        QFETCH(bool, ok);
        const QJsonObject o = QJsonDocument::fromJson(input).object();
        // Success is checked only as a defined result; the parsed content isn't compared.
        if (ok)
            QVERIFY(!json::dataJson(o).isUndefined());
        else
            QVERIFY_THROWS_EXCEPTION(MalformedMessage, json::dataJson(o));
    }

    // Here the kind must match exactly: string refuses the number 1, which text would turn into
    // "1", and an empty array and an empty object don't stand in for each other.
    void strictKinds()
    {
        const QJsonObject o = obj("{\"s\":\"x\",\"n\":1,\"a\":[],\"o\":{}}");
        QCOMPARE(json::string(o, "s"), QStringLiteral("x"));
        QVERIFY_THROWS_EXCEPTION(MalformedMessage, json::string(o, "n"));
        QVERIFY_THROWS_EXCEPTION(MalformedMessage, json::array(o, "o"));
        QVERIFY_THROWS_EXCEPTION(MalformedMessage, json::object(o, "a"));
        // Member names are case-sensitive.
        QVERIFY_THROWS_EXCEPTION(MalformedMessage, json::string(o, "S"));
    }

    // Record readers are lenient about absence but not about kind. An absent member gives an empty
    // string or list, as null does for recordString, but a number where a string belongs, or a
    // string where a list belongs, still throws.
    void recordMembers()
    {
        // "Name" sits beside "name" with a number in it, so a lookup that ignored case could pick
        // the wrong member and throw.
        const QJsonObject o = obj("{\"name\":\"x\",\"Name\":1,\"none\":null,\"n\":2,\"list\":[1]}");
        QCOMPARE(json::recordString(o, "name"), QStringLiteral("x"));
        QCOMPARE(json::recordString(o, "absent"), QString());
        QCOMPARE(json::recordString(o, "none"), QString());
        QVERIFY_THROWS_EXCEPTION(MalformedMessage, json::recordString(o, "n"));
        QCOMPARE(json::recordList(o, "list").size(), 1);
        QVERIFY(json::recordList(o, "absent").isEmpty());
        QVERIFY_THROWS_EXCEPTION(MalformedMessage, json::recordList(o, "name"));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a source file rather than a header.
QTEST_GUILESS_MAIN(TestJsonRead)
#include "tst_jsonread.moc"
