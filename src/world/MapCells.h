// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

namespace world {

// One cell of a "new_map": its kind and, for a place, its label and command as text.
struct MapCell
{
    int kind = 0;
    QString name;
    QString command;
};

// Reads the cells of a "new_map", in order. A map is thousands of cells, and building a
// QJsonArray of them costs more than drawing them, so a well-formed map is read with simdjson
// straight into cells. Whatever that reader might take differently from QJsonDocument (a fault,
// a repeated key, a surrogate escape, a nested label) is read again with QJsonDocument, whose
// rules and errors stay the only ones a map is held to.
class MapCells
{
public:
    static constexpr int PlaceKind = 1;

    enum class Reader { Fast, Exact };

    // Calls add for each cell; at a fault, throws core::MalformedMessage after the cells before
    // it. Returns the reader that read the map.
    static Reader read(const QString &data, const std::function<void(const MapCell &)> &add);

    // The reference reader, on its own.
    static void readExact(const QString &data, const std::function<void(const MapCell &)> &add);
};

} // namespace world
