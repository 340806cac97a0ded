// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The fast JSON readers against QJsonDocument: for any text, a world map reads to the same cells
// and the same fault either way, and a frame reads to the object QJsonDocument reads, down to how
// each number is held, with the same code and the same text or fault for each member; and the text
// as a frame's "data", read where it stands, gives what QJsonDocument's value gives to every
// reader. Any difference aborts.
#include "core/JsonRead.h"
#include "core/MalformedMessage.h"
#include "core/ServerMessage.h"
#include "world/MapCells.h"

#include <QCborMap>
#include <QCborValue>
#include <QJsonDocument>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>

namespace {

QStringList
cellsOf(const std::function<void(const std::function<void(const world::MapCell &)> &)> &read)
{
    QStringList cells;
    try {
        read([&cells](const world::MapCell &cell) {
            cells.append(QStringLiteral("%1:%2:%3").arg(cell.kind).arg(cell.name, cell.command));
        });
    } catch (const core::MalformedMessage &fault) {
        cells.append(QStringLiteral("fault: ") + fault.reason());
    }
    return cells;
}

// The prefix keeps a value apart from a fault whose reason has the same text. Other exception
// types are not caught and end the run.
QString reading(const std::function<QString()> &read)
{
    try {
        return QStringLiteral("value: ") + read();
    } catch (const core::MalformedMessage &fault) {
        return QStringLiteral("fault: ") + fault.reason();
    }
}

bool isAscii(const QString &name)
{
    return std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    const QStringList fast =
        cellsOf([&text](const auto &add) { world::MapCells::read(text, add); });
    const QStringList exact =
        cellsOf([&text](const auto &add) { world::MapCells::readExact(text, add); });
    if (fast != exact)
        std::abort();

    QJsonParseError error;
    const QJsonDocument reference = QJsonDocument::fromJson(text.toUtf8(), &error);
    const bool refused = error.error != QJsonParseError::NoError || !reference.isObject();
    const std::optional<ServerMessage> message = ServerMessage::parse(text);
    if (refused != !message)
        std::abort();
    if (message) {
        const QJsonObject object = reference.object();
        const QJsonValue code = object.value(QLatin1String("code"));
        if (message->code() != (code.isString() ? std::optional(code.toString()) : std::nullopt))
            std::abort();
        QStringList names = object.keys();
        names.append(QStringLiteral("absent"));
        for (const QString &name : std::as_const(names)) {
            if (message->has(name) != object.contains(name) ||
                reading([&] { return message->text(name); }) !=
                    reading([&] { return core::json::text(object, name); }) ||
                reading([&] { return message->string(name); }) !=
                    reading([&] { return core::json::string(object, name); }))
                std::abort();
        }
        const auto data = [](const std::function<QJsonValue()> &parse) {
            return reading([&] { return core::json::textOf(parse()); });
        };
        if (data([&] { return message->dataJson(); }) != data([&] {
                return core::json::parse(core::json::string(object, QStringLiteral("data")));
            }))
            std::abort();
        if (QCborMap::fromJsonObject(message->object()) != QCborMap::fromJsonObject(object))
            std::abort();
        for (const QString &name : std::as_const(names)) {
            // Elements take ASCII names, as every key of the protocol is.
            if (!isAscii(name))
                continue;
            if (reading([&] {
                    return core::json::text(message->envelope(), name.toStdString());
                }) != reading([&] { return core::json::text(object, name); }))
                std::abort();
        }
        if (data([&] { return message->data().toJsonValue(); }) !=
            data([&] { return message->dataJson(); }))
            std::abort();
    }

    // The input as the JSON text of a "data" string, read where it stands against QJsonDocument,
    // with the envelope read fast and by QJsonDocument.
    const QJsonObject envelope{{QStringLiteral("code"), QStringLiteral("hp")},
                               {QStringLiteral("data"), text}};
    QJsonValue dataReference;
    const QString referenceReading = reading([&] {
        dataReference = core::json::parse(text);
        return core::json::textOf(dataReference);
    });
    const QString frame = QString::fromUtf8(QJsonDocument(envelope).toJson(QJsonDocument::Compact));
    for (const std::optional<ServerMessage> &wrapped :
         {ServerMessage::parse(frame), std::optional(ServerMessage(envelope))}) {
        if (!wrapped)
            std::abort();
        if (reading([&] { return core::json::textOf(wrapped->data()); }) != referenceReading)
            std::abort();
        if (referenceReading.startsWith(QLatin1String("fault")))
            continue;
        const core::json::JsonElement &read = wrapped->data();
        // QCborValue tells an integer from a double.
        if (QCborValue::fromJsonValue(read.toJsonValue()) !=
                QCborValue::fromJsonValue(dataReference) ||
            read.size() != dataReference.toArray().size())
            std::abort();
        QStringList keys = dataReference.toObject().keys();
        keys.append(QStringLiteral("absent"));
        const QJsonObject referenceObject = dataReference.toObject();
        for (const QString &key : std::as_const(keys)) {
            if (!isAscii(key))
                continue;
            const std::string name = key.toStdString();
            if (reading([&] { return core::json::text(read, name); }) !=
                    reading([&] { return core::json::text(referenceObject, key); }) ||
                reading([&] { return core::json::string(read, name); }) !=
                    reading([&] { return core::json::string(referenceObject, key); }) ||
                reading([&] { return QString::number(core::json::integerOrZero(read, name)); }) !=
                    reading([&] {
                        return QString::number(core::json::integerOrZero(referenceObject, key));
                    }) ||
                reading([&] { return core::json::recordString(read, name); }) !=
                    reading([&] { return core::json::recordString(referenceObject, key); }))
                std::abort();
        }
    }
    return 0;
}
