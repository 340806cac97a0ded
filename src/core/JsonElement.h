// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QString>

#include <cstddef>
#include <string_view>

namespace core::json {

// A read-only JSON value of a message's "data", read where it stands: a node of simdjson's
// document, or a QJsonValue where QJsonDocument read the text. Both read alike (see
// core::FastJson::parseData()), so a handler reads the members it needs without a QJsonObject
// being built for the rest. A node lives as long as the message it came from.
class JsonElement
{
public:
    JsonElement() = default; // undefined, like a missing member
    explicit JsonElement(QJsonValue value);
    // A simdjson::dom::element, passed as its bytes so that this header needs no simdjson.
    static JsonElement fromFast(const void *element, std::size_t size);

    QJsonValue::Type type() const { return m_type; }
    bool isObject() const { return type() == QJsonValue::Object; }
    bool isArray() const { return type() == QJsonValue::Array; }
    bool isUndefined() const { return type() == QJsonValue::Undefined; }

    // A member of an object, Undefined when absent or when this is no object. Names are ASCII.
    JsonElement value(std::string_view name) const;

    class Items;
    // The items of an array in order; none for anything else.
    Items items() const;
    qsizetype size() const; // the items of an array, 0 for anything else

    // A string's text, as QJsonValue::toString() gives it; empty for anything else.
    QString toString() const;
    // The value as QJsonDocument gives it (a tree is built for an object or an array).
    QJsonValue toJsonValue() const;

private:
    bool m_fast = false;
    QJsonValue::Type m_type = QJsonValue::Undefined; // read once, asked for by every reader
    alignas(std::max_align_t) std::byte m_element[16] = {};
    QJsonValue m_value = QJsonValue(QJsonValue::Undefined);
};

class JsonElement::Items
{
public:
    class Iterator
    {
    public:
        JsonElement operator*() const;
        Iterator &operator++();
        bool operator!=(const Iterator &other) const;

    private:
        friend class Items;
        bool m_fast = false;
        // simdjson: the item's place on the tape; QJsonDocument: its index.
        alignas(std::max_align_t) std::byte m_iterator[16] = {};
        const QJsonArray *m_array = nullptr;
        qsizetype m_index = 0;
    };

    Iterator begin() const;
    Iterator end() const;

private:
    friend class JsonElement;
    bool m_fast = false;
    alignas(std::max_align_t) std::byte m_fastArray[16] = {};
    QJsonArray m_array;
};

} // namespace core::json
