// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FastJson.h"
#include "core/JsonRead.h"
#include "core/MalformedMessage.h"
#include "core/ServerMessage.h"

#include <QCborMap>
#include <QCborValue>
#include <QJsonDocument>
#include <QTest>

#include <functional>

namespace {

// A frame long enough for the fast reader: its members, then a "data" string of about 40,000
// characters with escapes and CJK text in it.
QString largeFrame(const QString &members)
{
    // A raw literal, so its backslashes reach the JSON text as escapes. Whole pieces are added
    // until the length, counted in UTF-16 units, is at least 40000.
    QString data;
    while (data.size() < 40000)
        data += QStringLiteral(R"(客栈\"门口\\ \n\t\u5ba2 \/ )");
    // The members must be empty or end in their own comma, since "data" follows directly. The
    // two-argument arg() fills both places in one pass, so a place marker inside the members would
    // not be replaced again.
    return QStringLiteral(R"({%1"data":"%2"})").arg(members, data);
}

// "data" as the server sends it: JSON text in a string, its quotes escaped.
QString dataFrame()
{
    // Serialised twice: the inner object becomes text first, and that text then becomes a string
    // member, which gives {"code":"hp","data":"{\"hp\":{\"max\":9}}"}.
    const QJsonObject data{{QStringLiteral("hp"), QJsonObject{{QStringLiteral("max"), 9}}}};
    const QJsonObject frame{{QStringLiteral("code"), QStringLiteral("hp")},
                            {QStringLiteral("data"), QString::fromUtf8(QJsonDocument(data).toJson(
                                                         QJsonDocument::Compact))}};
    return QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact));
}

// An element walked through its own interface: its items in order, the members the reference
// names, and each value's text.
QString walk(const core::json::JsonElement &element, const QJsonValue &shape)
{
    // The type number comes first, so two elements whose text is the same but whose types differ
    // still give different results.
    QString out = QString::number(int(element.type())) + u':';
    if (element.isArray()) {
        qsizetype i = 0;
        // The counter picks the matching part of the reference and is added at the end, so a
        // missing or surplus item changes the result even if its own text is empty.
        for (const core::json::JsonElement item : element.items())
            out += u'[' + walk(item, shape.toArray().at(i++)) + u']';
        return out + QString::number(i);
    }
    if (element.isObject()) {
        const QJsonObject members = shape.toObject();
        // The names come from the reference, so two walks steered by the same shape visit the
        // members in the same order and their strings can be compared directly.
        for (auto it = members.begin(); it != members.end(); ++it) {
            const std::string name = it.key().toStdString();
            out += it.key() + u'=' + walk(element.value(name), it.value()) + u';';
        }
        return out;
    }
    return out + core::json::textOf(element);
}

// What a reader gives for a member: its value, or the fault's words.
QString reading(const std::function<QString()> &read)
{
    // Only MalformedMessage is turned into text; another exception would leave the test. The
    // prefixes keep a value apart from a fault that happens to have the same words.
    try {
        return QStringLiteral("value: ") + read();
    } catch (const core::MalformedMessage &fault) {
        return QStringLiteral("fault: ") + fault.reason();
    }
}

} // namespace

// Both large tests use QJsonDocument as the reference and compare values, number kinds and faults
// against it. The "fast" column says separately whether the fast reader has to accept the text
// itself or decline it, which the parsed result alone would not reveal.
class TestServerMessage : public QObject
{
    Q_OBJECT

private slots:
    // A frame is read exactly as QJsonDocument reads it, down to how each number is held, and
    // its readers give what they give for QJsonDocument's object, faults included; one
    // QJsonDocument refuses is refused.
    void frameReadsAsQJsonDocumentReadsIt_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<bool>("fast");
        const auto row = [](const char *name, const QString &frame, bool fast) {
            QTest::newRow(name) << frame << fast;
        };
        row("flat", largeFrame(QStringLiteral(R"("code":"new_map",)")), true);
        // "big" is above the qint64 maximum of 9223372036854775807, so it cannot be held as a
        // signed integer, while "n", "neg" and "i0" can.
        row("scalars",
            largeFrame(QStringLiteral(R"("code":"x","n":12,"d":1.5,"b":true,"f":false,"z":null,)"
                                      R"("big":12345678901234567890,"neg":-7,"e":2e3,"i0":0,)")),
            true);
        // QJsonDocument holds a whole number within qint64 as an integer, however written.
        row("whole numbers",
            largeFrame(QStringLiteral(
                R"("whole":1.0,"wide":12345678901245678.90,"edge":9223372036854775807.0,)")),
            true);
        // QJsonDocument keeps a byte-order mark that starts a string when it is escaped, and drops
        // one written as it is in a string without escapes; the fast reader leaves the latter to
        // it.
        row("byte-order mark escaped",
            largeFrame(QStringLiteral(R"("code":"\ufeff201","msg":"\ufeff\ufeffzz",)")), true);
        row("byte-order mark as is",
            QStringLiteral(R"({"code":"%1mapInfo","msg":"%1\n","data":"%1ab"})").arg(QChar(0xfeff)),
            false);
        row("byte-order mark before the frame",
            QChar(0xfeff) + QStringLiteral(R"({"code":"0","msg":"x"})"), false);
        // Here the mark is escaped inside the frame, so the frame itself is read fast. Once
        // decoded, the data text starts with the mark, and dataJson() must treat that as the
        // reference does.
        row("byte-order mark in the data text",
            QStringLiteral("{\"code\":\"hp\",\"data\":\"\\ufeff{\\\"max\\\":1}\"}"), true);
        // The key decodes to "code", so code() has to return "x": names are compared after their
        // escapes are resolved.
        row("escaped key", largeFrame(QStringLiteral(R"("c\u006fde":"x",)")), true);
        // A zero written with a fraction is declined, whereas the plain integer 0 in the scalars
        // row is accepted.
        row("zero", largeFrame(QStringLiteral(R"("code":"x","zero":0.0,)")), false);
        // 1e-400 is smaller than any double can hold, so it is declined like the fractional zero.
        row("underflow", largeFrame(QStringLiteral(R"("code":"x","u":1e-400,)")), false);
        row("nested member",
            largeFrame(QStringLiteral(R"("code":"x","o":{"b":[1,2.5,{"c":null}],"a":"y"},)")),
            true);
        // Only keys are restricted to ASCII: the long data string holds CJK text in the rows that
        // are accepted as well.
        row("key beyond ASCII in a nested member",
            largeFrame(QStringLiteral(R"("code":"x","o":[{"名":1}],)")), false);
        row("zero nested", largeFrame(QStringLiteral(R"("code":"x","o":[1,{"z":0.0}],)")), false);
        // Repeated keys are declined at any depth, not only in the frame itself.
        row("repeated nested key", largeFrame(QStringLiteral(R"("code":"x","o":{"a":1,"a":2},)")),
            false);
        row("game text", QStringLiteral(R"({"code":"0","msg":"你沿着青石小路向前走去"})"), true);
        row("game text with buttons",
            QStringLiteral(R"({"code":"0","msg":"店小二","data":[{"name":"问","cmd":"ask 1"}]})"),
            true);
        row("data text", dataFrame(), true);
        // QJsonDocument and QJsonObject sort such keys apart.
        row("key beyond the BMP",
            QStringLiteral(R"({"code":"0","a😀":1,"a)") + QChar(0xffff) + QStringLiteral(R"(":2})"),
            false);
        // Qt 6.4 can neither find nor order such keys in QJsonDocument's object.
        row("long key beyond ASCII",
            QStringLiteral(R"({"code":"0","%1":1,"%1a":2})").arg(QString(17, QChar(0xc3))), false);
        row("key beyond ASCII", QStringLiteral(R"({"code":"0","名":"x"})"), false);
        row("escaped backslash", QStringLiteral(R"({"code":"0","msg":"\\ud800"})"), true);
        // A valid frame although code() is empty for it: only a string counts as a code. The
        // member can still be read through text().
        row("number code", QStringLiteral(R"({"code":202,"data":"x"})"), true);
        row("no code", QStringLiteral(R"({"msg":"x"})"), true);
        row("empty object", QStringLiteral("{}"), true);
        row("small not JSON", QStringLiteral(R"({"code":"0",})"), false);
        row("repeated key", largeFrame(QStringLiteral(R"("code":"a","code":"b",)")), false);
        // Valid JSON, which the fast reader nevertheless leaves to the other one, as it does for
        // surrogate escapes in the data text.
        row("surrogate pair", largeFrame(QStringLiteral(R"("code":"\ud83d\ude00",)")), false);
        row("not JSON", largeFrame(QStringLiteral(R"("code":"x",,)")), false);
        row("trailing text", largeFrame(QStringLiteral(R"("code":"x",)")) + QStringLiteral("x"),
            false);
        // Well-formed JSON, but the root has to be an object, so the frame is refused.
        row("an array", QStringLiteral("[") + largeFrame({}) + QStringLiteral("]"), false);
        // The unpaired unit is put in through QChar, as the character itself and not as a JSON
        // escape.
        row("lone surrogate in the text",
            largeFrame(QStringLiteral(R"("code":")") + QChar(0xdc00) + QStringLiteral(R"(",)")),
            false);
    }
    void frameReadsAsQJsonDocumentReadsIt()
    {
        QFETCH(QString, frame);
        QFETCH(bool, fast);
        QJsonParseError error;
        const QJsonDocument reference = QJsonDocument::fromJson(frame.toUtf8(), &error);
        // Valid JSON with another root counts as refused too, as the array row shows.
        const bool refused = error.error != QJsonParseError::NoError || !reference.isObject();

        const std::optional<ServerMessage> message = ServerMessage::parse(frame);

        // parse() must succeed for each frame the reference accepts, including those the fast
        // reader declines.
        QCOMPARE(!message.has_value(), refused);
        if (message) {
            const QJsonObject object = reference.object();
            // The code is expected only where the member is a JSON string: 202 written as a number
            // gives nullopt.
            QCOMPARE(message->code(),
                     object.value(QLatin1String("code")).isString()
                         ? std::optional(object.value(QLatin1String("code")).toString())
                         : std::nullopt);
            // "n" and "o" occur in some rows and "absent" in none, so the fault for a missing
            // member is compared as well.
            const QStringList names{QStringLiteral("code"), QStringLiteral("msg"),
                                    QStringLiteral("data"), QStringLiteral("n"),
                                    QStringLiteral("o"),    QStringLiteral("absent")};
            for (const QString &name : names) {
                QCOMPARE(message->has(name), object.contains(name));
                // The envelope read where it stands, nested members included.
                QCOMPARE(reading([&] {
                             return core::json::text(message->envelope(), name.toStdString());
                         }),
                         reading([&] { return core::json::text(object, name); }));
                QCOMPARE(reading([&] { return message->text(name); }),
                         reading([&] { return core::json::text(object, name); }));
                QCOMPARE(reading([&] { return message->string(name); }),
                         reading([&] { return core::json::string(object, name); }));
            }
            // "data" parses to the same value, or to the same fault.
            const auto data = [](const std::function<QJsonValue()> &parse) {
                // Parsing runs inside the lambda, so that what it throws is caught by reading()
                // and compared as a fault.
                return reading([&] { return core::json::textOf(parse()); });
            };
            // Fetching the string and parsing it happen in one step on the reference side, so a
            // fault from either has to match the one dataJson() gives.
            QCOMPARE(data([&] { return message->dataJson(); }), data([&] {
                         return core::json::parse(
                             core::json::string(object, QStringLiteral("data")));
                     }));
            // QCborMap tells an integer from a double, which QJsonObject's == does not.
            QCOMPARE(QCborMap::fromJsonObject(message->object()), QCborMap::fromJsonObject(object));
        }
#ifdef JIANGHU_HAVE_SIMDJSON
        // Asked directly, because parse() gives equal results whichever reader did the work.
        QCOMPARE(ServerMessage::parseFast(frame).has_value(), fast);
#else
        Q_UNUSED(fast);
#endif
    }

    // "data" is read where it stands exactly as QJsonDocument reads its text: the same values,
    // held the same way, the same text from every reader, the same fault. Where the two readers
    // could differ the fast one declines the text.
    void dataReadsAsQJsonDocumentReadsIt_data()
    {
        // The text as it is before being escaped into the frame.
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("fast");
        const auto row = [](const char *name, const QString &data, bool fast) {
            QTest::newRow(name) << data << fast;
        };
        row("object", QStringLiteral(R"({"a":"客栈","n":12,"d":1.5,"b":true,"z":null,"s":"x"})"),
            true);
        row("array", QStringLiteral(R"([1,"x",{"a":[]},[{"n":-3}]])"), true);
        row("white space", QStringLiteral(" \t\r\n{ \"a\" : [ 1 , 2 ] }\n"), true);
        // Not a raw literal: moc misreads one that ends in an escaped quote.
        row("escapes", QStringLiteral("{\"s\":\"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u5ba2\\u0000\"}"),
            true);
        row("escaped key", QStringLiteral(R"({"\u0073":"x","a":1})"), true);
        row("escaped backslash before u", QStringLiteral(R"({"s":"\\ud800"})"), true);
        row("surrogate pair", QStringLiteral(R"({"s":"\ud83d\ude00"})"), false);
        row("lone surrogate", QStringLiteral(R"({"s":"\udc00x"})"), false);
        row("byte-order mark escaped", QStringLiteral(R"({"s":"\ufeffx"})"), true);
        row("byte-order mark as is", QStringLiteral(R"({"s":"%1x"})").arg(QChar(0xfeff)), false);
        row("byte-order mark before the text", QChar(0xfeff) + QStringLiteral(R"({"s":1})"), false);
        // 1e2 has to be held as the integer 100. -9007199254740993 is one beyond -2^53 and would
        // lose its last digit as a double. The twenty-digit "d" is past qint64 but still fits an
        // unsigned 64-bit integer.
        row("whole numbers",
            QStringLiteral(R"({"a":1.0,"b":1e2,"c":9223372036854775807.0,"d":12345678901234567890,)"
                           R"("e":-9007199254740993,"n":0,"s":-1})"),
            true);
        row("zero", QStringLiteral(R"({"a":0.0})"), false);
        // Accepted, unlike 0.0 above: it is written without a fraction or exponent.
        row("negative zero", QStringLiteral(R"({"a":-0})"), true);
        row("underflow deep inside", QStringLiteral(R"([1,[{"a":1e-400}]])"), false);
        row("overflow", QStringLiteral(R"({"a":1e400})"), false);
        // Twenty-four digits do not fit even an unsigned 64-bit integer, whose largest value has
        // twenty, so the fast reader declines.
        row("integer past 64 bits", QStringLiteral(R"({"a":123456789012345678901234})"), false);
        row("repeated key", QStringLiteral(R"({"a":1,"a":2})"), false);
        row("repeated nested key", QStringLiteral(R"([{"x":{"s":1,"s":"y"}}])"), false);
        row("key beyond ASCII", QStringLiteral(R"({"a":1,"名":2})"), false);
        // Together with the next row this brackets the nesting limit of the fast reader: 15 levels
        // must pass and 40 must be declined.
        row("nested fifteen deep", QString(15, u'[') + QStringLiteral("1") + QString(15, u']'),
            true);
        row("nested forty deep", QString(40, u'[') + QString(40, u']'), false);
        // Not a raw literal, so the string holds a real tab character, which JSON allows only in
        // escaped form.
        row("raw control character", QStringLiteral("{\"s\":\"a\tb\"}"), false);
        row("not JSON", QStringLiteral(R"({"a":})"), false);
        row("trailing text", QStringLiteral(R"({"a":1} x)"), false);
        // The fast reader takes only an object or an array at the root, so a bare number or string
        // is declined.
        row("a number", QStringLiteral("5"), false);
        row("a string", QStringLiteral(R"("x")"), false);
        row("empty", QString(), false);
        // Past the size whose buffers are kept for the next text.
        QString huge = QStringLiteral("[");
        // Each piece ends in a comma; the last element, added after the loop, has none and closes
        // the array.
        while (huge.size() < 3 * 1024 * 1024)
            huge += QStringLiteral(R"({"s":"店小二 \u5ba2","n":12345,"d":0.5},)");
        huge += QStringLiteral(R"({"s":"x"}])");
        row("huge", huge, true);
        // Has to stay directly after the huge row: the fast reader belongs to the thread and is
        // used again here, so this shows that it still works after such a large text.
        row("small after huge", QStringLiteral(R"({"s":"x"})"), true);
    }
    void dataReadsAsQJsonDocumentReadsIt()
    {
        QFETCH(QString, data);
        QFETCH(bool, fast);
        // Built as an object and then serialised, so that whatever a row holds is escaped
        // correctly into the frame.
        const QJsonObject envelope{{QStringLiteral("code"), QStringLiteral("hp")},
                                   {QStringLiteral("data"), data}};
        const QString frame =
            QString::fromUtf8(QJsonDocument(envelope).toJson(QJsonDocument::Compact));
        // Set inside the lambda. If parsing throws, it stays null, and the loop below goes no
        // further than comparing the fault.
        QJsonValue reference;
        const QString referenceReading = reading([&] {
            reference = core::json::parse(data);
            return core::json::textOf(reference);
        });
        // Each name is read by each reader whatever its type, so the faults for a wrong type or a
        // missing member are compared along with the values.
        const auto readers = [](const core::json::JsonElement &value) {
            QStringList out;
            for (const char *name : {"s", "n", "a", "absent"}) {
                out << reading([&] { return core::json::text(value, name); })
                    << reading([&] { return core::json::string(value, name); }) << reading([&] {
                           return QString::number(core::json::integerOrZero(value, name));
                       })
                    << reading([&] { return core::json::recordString(value, name); });
            }
            out << QString::number(value.size());
            return out;
        };
        // Has to add its results in the same order as the lambda above, since the two lists are
        // compared position by position.
        const auto exactReaders = [](const QJsonValue &value) {
            // For an array this is an empty object, so reading a name from an array must give the
            // same as reading a missing member.
            const QJsonObject object = value.toObject();
            QStringList out;
            for (const QString &name : {QStringLiteral("s"), QStringLiteral("n"),
                                        QStringLiteral("a"), QStringLiteral("absent")}) {
                out << reading([&] { return core::json::text(object, name); })
                    << reading([&] { return core::json::string(object, name); }) << reading([&] {
                           return QString::number(core::json::integerOrZero(object, name));
                       })
                    << reading([&] { return core::json::recordString(object, name); });
            }
            // toArray() is empty for an object, so size() on the element has to be 0 there and not
            // the number of members.
            out << QString::number(value.toArray().size());
            return out;
        };

        // The envelope read fast, and read by QJsonDocument.
        for (const std::optional<ServerMessage> &message :
             {ServerMessage::parse(frame), std::optional(ServerMessage(envelope))}) {
            // The second message is built straight from the object without parsing a frame, so the
            // data text takes the same checks by both routes.
            QVERIFY(message);
            QCOMPARE(reading([&] { return core::json::textOf(message->data()); }),
                     referenceReading);
            // With a fault there is no value left to compare.
            if (referenceReading.startsWith(QLatin1String("fault")))
                continue;
            // QCborValue tells an integer from a double, which QJsonValue's == does not.
            QCOMPARE(QCborValue::fromJsonValue(message->data().toJsonValue()),
                     QCborValue::fromJsonValue(reference));
            QCOMPARE(readers(message->data()), exactReaders(reference));
            // Both walks are steered by the same reference, so their strings differ only where the
            // elements do.
            QCOMPARE(walk(message->data(), reference),
                     walk(core::json::JsonElement(reference), reference));
            QCOMPARE(QCborValue::fromJsonValue(message->dataJson()),
                     QCborValue::fromJsonValue(reference));
        }
#ifdef JIANGHU_HAVE_SIMDJSON
        // Given the data text alone, outside a frame, to find out whether the fast reader accepts
        // it.
        QCOMPARE(core::json::FastJson::forThisThread().parseData(data.toUtf8()).has_value(), fast);
#else
        Q_UNUSED(fast);
#endif
    }

    // A number shows as people write it, on either reader.
    void numberText_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("expected");
        QTest::newRow("tenth") << QStringLiteral("0.1") << QStringLiteral("0.1");
        // The exponent is written with at least two digits, so 1e-7 becomes 1e-07.
        QTest::newRow("small") << QStringLiteral("1e-7") << QStringLiteral("1e-07");
        // Whole numbers are written out in full, even when the JSON uses an exponent.
        QTest::newRow("whole with an exponent")
            << QStringLiteral("1e17") << QStringLiteral("100000000000000000");
        // No double can hold this value, so the last digit survives only if the number was kept as
        // an integer.
        QTest::newRow("past 2^53")
            << QStringLiteral("-9007199254740993") << QStringLiteral("-9007199254740993");
        // Past qint64 the value is held as a double: the shortest digits that identify it are
        // followed by zeros, so the final 890 becomes 000.
        QTest::newRow("past qint64")
            << QStringLiteral("12345678901234567890") << QStringLiteral("12345678901234567000");
    }
    void numberText()
    {
        QFETCH(QString, number);
        QFETCH(QString, expected);
        // Each number goes through a short frame and through one of more than 40000 characters,
        // and must show the same text in both.
        for (const QString &frame : {QStringLiteral(R"({"code":"x","v":%1})").arg(number),
                                     largeFrame(QStringLiteral(R"("v":%1,)").arg(number))}) {
            const std::optional<ServerMessage> message = ServerMessage::parse(frame);
            QVERIFY(message);
            QCOMPARE(message->text(QStringLiteral("v")), expected);
        }
    }
};

QTEST_GUILESS_MAIN(TestServerMessage)
#include "tst_servermessage.moc"
