// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/MapCells.h"

#include "core/FastJson.h"
#include "core/JsonRead.h"
#include "core/MalformedMessage.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>

#include <optional>

namespace world {

namespace {

// A place's label and command must be there and not null; every cell is checked, though only a
// place reads them (as text), so the thousands of other cells make no strings.
QJsonObject::const_iterator required(const QJsonObject &cell, QLatin1StringView name)
{
    // The iterator is returned so that a place can read the value without a second lookup.
    const auto it = cell.constFind(name);
    if (it == cell.constEnd())
        throw core::MalformedMessage(QStringLiteral("missing member \"%1\"").arg(name));
    if (it.value().isNull())
        throw core::MalformedMessage(QStringLiteral("member \"%1\" is null").arg(name));
    return it;
}

#ifdef JIANGHU_HAVE_SIMDJSON

// Fills cells and returns true only for a map that the reference reader takes without a fault
// and reads the same way.
bool readFast(const QString &data, QList<MapCell> &cells)
{
    using core::json::FastJson;
    const std::optional<simdjson::dom::element> root = FastJson::forThisThread().parse(data);
    simdjson::dom::array array;
    if (!root || root->get_array().get(array) != simdjson::SUCCESS)
        return false;
    cells.reserve(qsizetype(array.size()));
    for (const simdjson::dom::element value : array) {
        simdjson::dom::object object;
        if (value.get_object().get(object) != simdjson::SUCCESS)
            return false;
        std::optional<simdjson::dom::element> name, command, status;
        for (const simdjson::dom::key_value_pair field : object) {
            if (!FastJson::numbersReadAlike(field.value))
                return false;
            std::optional<simdjson::dom::element> *slot = field.key == "name"     ? &name
                                                          : field.key == "cmd"    ? &command
                                                          : field.key == "status" ? &status
                                                                                  : nullptr;
            // Which of two equal keys counts is the reference reader's business.
            if (slot && *slot)
                return false;
            if (slot)
                *slot = field.value;
        }
        if (!name || !command || !status || name->is_null() || command->is_null())
            return false;
        const std::optional<QJsonValue> kind = FastJson::scalar(*status);
        if (!kind)
            return false;
        MapCell cell;
        try {
            cell.kind = core::json::toInt(*kind);
        } catch (const core::MalformedMessage &) {
            return false;
        }
        if (cell.kind == MapCells::PlaceKind) {
            const std::optional<QJsonValue> label = FastJson::scalar(*name);
            const std::optional<QJsonValue> commandText = FastJson::scalar(*command);
            if (!label || !commandText)
                return false;
            cell.name = core::json::textOf(*label);
            cell.command = core::json::textOf(*commandText);
        }
        cells.append(std::move(cell));
    }
    return true;
}

#else

// Without simdjson every map takes the reference reader.
bool readFast(const QString &, QList<MapCell> &)
{
    return false;
}

#endif

} // namespace

void MapCells::readExact(const QString &data, const std::function<void(const MapCell &)> &add)
{
    const QJsonArray cells = core::json::parseArray(data);
    for (const QJsonValue &value : cells) {
        const QJsonObject object = core::json::asObject(value);
        const auto name = required(object, QLatin1StringView("name"));
        const auto command = required(object, QLatin1StringView("cmd"));
        MapCell cell;
        cell.kind = core::json::integer(object, QStringLiteral("status"));
        if (cell.kind == PlaceKind) {
            cell.name = core::json::textOf(name.value());
            cell.command = core::json::textOf(command.value());
        }
        add(cell);
    }
}

MapCells::Reader MapCells::read(const QString &data,
                                const std::function<void(const MapCell &)> &add)
{
    QList<MapCell> cells;
    // On false, cells may hold the start of the map, but add has not been called, so starting over
    // delivers nothing twice. If the third of three cells has a null name, readFast gathers two
    // and gives up; readExact then adds those two and throws at the third.
    if (readFast(data, cells)) {
        for (const MapCell &cell : std::as_const(cells))
            add(cell);
        return Reader::Fast;
    }
    readExact(data, add);
    return Reader::Exact;
}

} // namespace world
