#include "core/FastJson.h"
#include "core/ServerMessage.h"

#include <QCborMap>
#include <QJsonDocument>
#include <QTest>

namespace {

// A frame long enough for the fast reader: its members, then a "data" string of about 40,000
// characters with escapes and CJK text in it.
QString largeFrame(const QString &members)
{
    QString data;
    while (data.size() < 40000)
        data += QStringLiteral(R"(客栈\"门口\\ \n\t\u5ba2 \/ )");
    return QStringLiteral(R"({%1"data":"%2"})").arg(members, data);
}

} // namespace

class TestServerMessage : public QObject
{
    Q_OBJECT

private slots:
    // A large frame is read exactly as QJsonDocument reads it, down to how each number is held;
    // one QJsonDocument refuses is refused.
    void largeFrameReadsAsQJsonDocumentReadsIt_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<bool>("fast");
        const auto row = [](const char *name, const QString &frame, bool fast) {
            QTest::newRow(name) << frame << fast;
        };
        row("flat", largeFrame(QStringLiteral(R"("code":"new_map",)")), true);
        row("scalars",
            largeFrame(QStringLiteral(R"("code":"x","n":12,"d":1.5,"b":true,"f":false,"z":null,)"
                                      R"("big":12345678901234567890,"neg":-7,"e":2e3,"i0":0,)")),
            true);
        // QJsonDocument holds a whole number within qint64 as an integer, however written.
        row("whole numbers",
            largeFrame(QStringLiteral(
                R"("whole":1.0,"wide":12345678901245678.90,"edge":9223372036854775807.0,)")),
            true);
        row("escaped key", largeFrame(QStringLiteral(R"("c\u006fde":"x",)")), true);
        row("zero", largeFrame(QStringLiteral(R"("code":"x","zero":0.0,)")), false);
        row("underflow", largeFrame(QStringLiteral(R"("code":"x","u":1e-400,)")), false);
        row("nested member", largeFrame(QStringLiteral(R"("code":"x","o":{"a":[1,2]},)")), false);
        row("repeated key", largeFrame(QStringLiteral(R"("code":"a","code":"b",)")), false);
        row("surrogate pair", largeFrame(QStringLiteral(R"("code":"\ud83d\ude00",)")), false);
        row("not JSON", largeFrame(QStringLiteral(R"("code":"x",,)")), false);
        row("trailing text", largeFrame(QStringLiteral(R"("code":"x",)")) + QStringLiteral("x"),
            false);
        row("an array", QStringLiteral("[") + largeFrame({}) + QStringLiteral("]"), false);
        row("lone surrogate in the text",
            largeFrame(QStringLiteral(R"("code":")") + QChar(0xdc00) + QStringLiteral(R"(",)")),
            false);
    }
    void largeFrameReadsAsQJsonDocumentReadsIt()
    {
        QFETCH(QString, frame);
        QFETCH(bool, fast);
        QJsonParseError error;
        const QJsonDocument reference = QJsonDocument::fromJson(frame.toUtf8(), &error);
        const bool refused = error.error != QJsonParseError::NoError || !reference.isObject();

        const std::optional<ServerMessage> message = ServerMessage::parse(frame);

        QCOMPARE(!message.has_value(), refused);
        if (message) {
            // QCborMap tells an integer from a double, which QJsonObject's == does not.
            QCOMPARE(QCborMap::fromJsonObject(message->object()),
                     QCborMap::fromJsonObject(reference.object()));
        }
#ifdef JIANGHU_HAVE_SIMDJSON
        using core::json::FastJson;
        const auto root = FastJson::forThisThread().parse(frame);
        QCOMPARE(root && FastJson::flatObject(*root).has_value(), fast);
#else
        Q_UNUSED(fast);
#endif
    }
};

QTEST_GUILESS_MAIN(TestServerMessage)
#include "tst_servermessage.moc"
