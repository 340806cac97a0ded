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
        const auto row = [](const char *name, const QString &frame) {
            QTest::newRow(name) << frame;
        };
        row("flat", largeFrame(QStringLiteral(R"("code":"new_map",)")));
        row("scalars",
            largeFrame(QStringLiteral(
                R"("code":"x","n":12,"d":1.5,"b":true,"f":false,"z":null,)"
                R"("big":12345678901234567890,"neg":-7,"e":2e3,"zero":0.0,"i0":0,)"
                R"("whole":1.0,"wide":12345678901245678.90,"edge":9223372036854775807.0,)")));
        row("escaped key", largeFrame(QStringLiteral(R"("c\u006fde":"x",)")));
        row("nested member", largeFrame(QStringLiteral(R"("code":"x","o":{"a":[1,2]},)")));
        row("repeated key", largeFrame(QStringLiteral(R"("code":"a","code":"b",)")));
        row("surrogate pair", largeFrame(QStringLiteral(R"("code":"\ud83d\ude00",)")));
        row("underflow", largeFrame(QStringLiteral(R"("code":"x","u":1e-400,)")));
        row("not JSON", largeFrame(QStringLiteral(R"("code":"x",,)")));
        row("trailing text", largeFrame(QStringLiteral(R"("code":"x",)")) + QStringLiteral("x"));
        row("an array", QStringLiteral("[") + largeFrame({}) + QStringLiteral("]"));
        row("lone surrogate in the text",
            largeFrame(QStringLiteral(R"("code":")") + QChar(0xdc00) + QStringLiteral(R"(",)")));
    }
    void largeFrameReadsAsQJsonDocumentReadsIt()
    {
        QFETCH(QString, frame);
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
    }
};

QTEST_GUILESS_MAIN(TestServerMessage)
#include "tst_servermessage.moc"
