// The fast JSON readers against QJsonDocument: for any text, a world map reads to the same cells
// and the same fault either way, and a flat object the fast reader takes is the object
// QJsonDocument reads, down to how each number is held. Any difference aborts.
#include "core/FastJson.h"
#include "core/MalformedMessage.h"
#include "world/MapCells.h"

#include <QCborMap>
#include <QJsonDocument>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QStringList
cellsOf(const std::function<void(const std::function<void(const Map::MapCell &)> &)> &read)
{
    QStringList cells;
    try {
        read([&cells](const Map::MapCell &cell) {
            cells.append(QStringLiteral("%1:%2:%3").arg(cell.kind).arg(cell.name, cell.cmd));
        });
    } catch (const core::MalformedMessage &fault) {
        cells.append(QStringLiteral("fault: ") + fault.reason());
    }
    return cells;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    const QStringList fast = cellsOf([&text](const auto &add) { Map::MapCells::read(text, add); });
    const QStringList exact =
        cellsOf([&text](const auto &add) { Map::MapCells::readExact(text, add); });
    if (fast != exact)
        std::abort();

    using core::json::FastJson;
    if (const auto root = FastJson::forThisThread().parse(text)) {
        if (const std::optional<QJsonObject> object = FastJson::flatObject(*root)) {
            QJsonParseError error;
            const QJsonDocument reference = QJsonDocument::fromJson(text.toUtf8(), &error);
            if (error.error != QJsonParseError::NoError || !reference.isObject() ||
                QCborMap::fromJsonObject(*object) != QCborMap::fromJsonObject(reference.object()))
                std::abort();
        }
    }
    return 0;
}
