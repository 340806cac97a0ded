// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/MalformedMessage.h"
#include "world/MapCells.h"

#include <QTest>

using world::MapCell;
using world::MapCells;

namespace {

// What a reader made of a map: each cell ("kind" or "kind:label:command" for a place), then the
// fault it stopped at, if any.
struct Reading
{
    QStringList cells;
    QString fault;
};

Reading readWith(const std::function<void(const std::function<void(const MapCell &)> &)> &reader)
{
    Reading reading;
    try {
        reader([&reading](const MapCell &cell) {
            reading.cells.append(
                cell.kind == MapCells::PlaceKind
                    ? QStringLiteral("%1:%2:%3").arg(cell.kind).arg(cell.name, cell.command)
                    : QString::number(cell.kind));
        });
    } catch (const core::MalformedMessage &fault) {
        reading.fault = fault.reason();
    }
    return reading;
}

// The table of maps, kept from moc, whose lexer trips over some of the raw strings.
#ifndef Q_MOC_RUN
void addMaps()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("fast");

    const auto row = [](const char *name, const char *data, bool fast) {
        QTest::newRow(name) << QString::fromUtf8(data) << fast;
    };
    row("cells and places",
        R"([{"name":"","cmd":"","status":0},{"name":"客栈","cmd":"goto 1","status":1},)"
        R"({"status":7,"cmd":"","name":"","extra":[1,{"a":null}]}])",
        true);
    row("empty map", "[]", true);
    row("white space", " \t\r\n[ {\"name\" : \"a\" , \"cmd\":\"b\",\"status\":1} ]\n", true);
    row("status as digits", R"([{"name":"a","cmd":"b","status":"1"}])", true);
    row("status 1.0", R"([{"name":"a","cmd":"b","status":1.0}])", true);
    row("status 1e0", R"([{"name":"a","cmd":"b","status":1e0}])", true);
    row("negative status", R"([{"name":"a","cmd":"b","status":-3}])", true);
    row("unknown kind", R"([{"name":"a","cmd":"b","status":12}])", true);
    row("numbers as label and command", R"([{"name":12,"cmd":1.25,"status":1}])", true);
    row("label past 64 bits", R"([{"name":12345678901234567890,"cmd":"","status":1}])", true);
    row("label true", R"([{"name":true,"cmd":false,"status":1}])", true);
    row("escapes", R"([{"n\u0061me":"\u5ba2\t\"\\\/","cmd":"a\nb","status":1}])", true);
    // QJsonDocument keeps a byte-order mark that starts a string when it is escaped, and drops one
    // written as it is in a string without escapes; the fast reader leaves the latter to it.
    row("byte-order mark escaped", R"([{"name":"\ufeff客栈","cmd":"\ufeffgo","status":1}])", true);
    row("byte-order mark as is",
        "[{\"name\":\"\xEF\xBB\xBF\xEF\xBB\xBF"
        "ab\",\"cmd\":\"\xEF\xBB\xBF\\u0067o\",\"status\":1}]",
        false);
    row("nested label off a place", R"([{"name":{"a":1},"cmd":[],"status":0}])", true);

    row("surrogate pair escape", R"([{"name":"\ud83d\ude00","cmd":"","status":1}])", false);
    row("lone surrogate escape", R"([{"name":"\udc00x","cmd":"","status":1}])", false);
    row("repeated key", R"([{"name":"a","name":"b","cmd":"","status":1}])", false);
    row("repeated status", R"([{"name":"a","cmd":"","status":1,"status":2}])", false);
    row("zero label", R"([{"name":0.0,"cmd":"","status":1}])", false);
    row("underflowing label", R"([{"name":1e-400,"cmd":"","status":1}])", false);
    row("underflow off a place", R"([{"name":1e-400,"cmd":"","status":5}])", false);
    row("underflow in another member", R"([{"name":"","cmd":"","status":0,"x":[{"y":1e-400}]}])",
        false);
    row("nested label on a place", R"([{"name":{"a":[1,2]},"cmd":"c","status":1}])", false);
    row("deep nesting",
        R"([{"name":"","cmd":"","status":0,"x":[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]}])", false);

    row("missing name after a place",
        R"([{"name":"a","cmd":"b","status":1},{"cmd":"","status":2},{"name":"","cmd":"","status":0}])",
        false);
    row("null command", R"([{"name":"","cmd":"","status":3},{"name":"x","cmd":null,"status":1}])",
        false);
    row("null name off a place", R"([{"name":null,"cmd":"","status":0}])", false);
    row("missing status", R"([{"name":"","cmd":"","status":4},{"name":"","cmd":""}])", false);
    row("fractional status", R"([{"name":"","cmd":"","status":1.5}])", false);
    row("status not digits", R"([{"name":"","cmd":"","status":"1a"}])", false);
    row("status beyond 32 bits", R"([{"name":"","cmd":"","status":4294967297}])", false);
    row("status true", R"([{"name":"","cmd":"","status":true}])", false);
    row("cell not an object", R"([{"name":"","cmd":"","status":0},5])", false);
    row("an object", R"({"status":0})", false);
    row("not JSON", R"([{"status":0)", false);
    row("trailing text", R"([]x)", false);
    row("trailing comma", R"([{"name":"","cmd":"","status":0},])", false);
    row("empty text", "", false);
    row("leading zero", R"([{"name":"","cmd":"","status":01}])", false);
    row("raw control character", "[{\"name\":\"a\x01\",\"cmd\":\"\",\"status\":1}]", false);
    // QString::toUtf8() and the fast reader's encoder could write different bytes for a lone
    // surrogate in the text itself.
    QTest::newRow("lone surrogate in the text")
        << QStringLiteral(R"([{"name":"a)") + QChar(0xd800) +
               QStringLiteral(R"(","cmd":"","status":1}])")
        << false;
}
#endif

} // namespace

class TestMapCells : public QObject
{
    Q_OBJECT

private slots:
    // Every map reads the same with the fast reader as with QJsonDocument: the same cells, and
    // the same fault after the same cells. Where the fast reader could read a text differently,
    // it must leave it to QJsonDocument.
    void fastReaderAgreesWithQJsonDocument_data() { addMaps(); }
    void fastReaderAgreesWithQJsonDocument()
    {
        QFETCH(QString, data);
        QFETCH(bool, fast);

        const Reading expected =
            readWith([&data](const auto &add) { MapCells::readExact(data, add); });
        // read() throws before the assignment when the map is malformed, so the value stays Exact.
        // Rows with a fault therefore have to say false, whichever reader found it.
        MapCells::Reader used = MapCells::Reader::Exact;
        const Reading actual =
            readWith([&data, &used](const auto &add) { used = MapCells::read(data, add); });

        QCOMPARE(actual.cells, expected.cells);
        QCOMPARE(actual.fault, expected.fault);
        // Checked last, so a difference in the result is reported before the choice of reader. It
        // also catches a fast reader that gives up on texts it should handle, which would
        // otherwise only show as slowness.
        QCOMPARE(used == MapCells::Reader::Fast, fast);
    }

    // A number as a place's label or command reads as people write it, with either reader.
    void numbersReadAsWritten()
    {
        const QString data =
            QStringLiteral(R"([{"name":0.1,"cmd":1e17,"status":1},)"
                           R"({"name":-2.675,"cmd":9007199254740993,"status":1}])");
        const QStringList expected{QStringLiteral("1:0.1:100000000000000000"),
                                   QStringLiteral("1:-2.675:9007199254740993")};
        QCOMPARE(readWith([&data](const auto &add) { MapCells::readExact(data, add); }).cells,
                 expected);
        QCOMPARE(readWith([&data](const auto &add) { MapCells::read(data, add); }).cells, expected);
    }
};

QTEST_GUILESS_MAIN(TestMapCells)
#include "tst_mapcells.moc"
