// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/JsonElement.h"

#include "core/FastJson.h"
#include "core/JsonRead.h"

#include <QJsonObject>
#include <QLatin1StringView>

#include <cstring>
#include <type_traits>

namespace core::json {

#ifdef JIANGHU_HAVE_SIMDJSON
namespace {

// The simdjson types are held as their bytes; each is a place on a document's tape.
template <class T, std::size_t Size> T load(const std::byte (&bytes)[Size])
{
    static_assert(sizeof(T) <= Size && std::is_trivially_copyable_v<T>);
    // T is rebuilt by copying its bytes, not by casting the buffer's address, because the buffer
    // only ever holds bytes and no T object lives in it. The assertion above keeps the copy inside
    // the buffer.
    T value;
    std::memcpy(static_cast<void *>(&value), bytes, sizeof(T));
    return value;
}

template <class T, std::size_t Size> void store(std::byte (&bytes)[Size], const T &value)
{
    static_assert(sizeof(T) <= Size && std::is_trivially_copyable_v<T>);
    std::memcpy(bytes, static_cast<const void *>(&value), sizeof(T));
}

simdjson::dom::element fastOf(const std::byte (&bytes)[16])
{
    return load<simdjson::dom::element>(bytes);
}

// simdjson tells three kinds of number apart, but QJsonValue has one, so 5, 18446744073709551615
// and 0.5 all report Double here.
QJsonValue::Type typeOf(simdjson::dom::element element)
{
    using Type = simdjson::dom::element_type;
    switch (element.type()) {
    case Type::OBJECT:
        return QJsonValue::Object;
    case Type::ARRAY:
        return QJsonValue::Array;
    case Type::STRING:
        return QJsonValue::String;
    case Type::INT64:
    case Type::UINT64:
    case Type::DOUBLE:
        return QJsonValue::Double;
    case Type::BOOL:
        return QJsonValue::Bool;
    case Type::NULL_VALUE:
        return QJsonValue::Null;
    }
    // A kind that the switch does not list counts as Undefined, which readers treat as a missing
    // member.
    return QJsonValue::Undefined;
}

} // namespace
#endif

// m_type is declared before m_value, so the type is read before the value is moved away. Swapping
// the two declarations would read the type of a moved-from value.
JsonElement::JsonElement(QJsonValue value)
    : m_type(value.type())
    , m_value(std::move(value))
{}

JsonElement JsonElement::fromFast([[maybe_unused]] const void *element,
                                  [[maybe_unused]] std::size_t size)
{
    // Without simdjson this stays a default element, so the result is Undefined.
    JsonElement read;
#ifdef JIANGHU_HAVE_SIMDJSON
    Q_ASSERT(size >= sizeof(simdjson::dom::element));
    read.m_fast = true;
    std::memcpy(read.m_element, element, sizeof(simdjson::dom::element));
    // The type is worked out from the copied bytes, so this must follow the memcpy.
    read.m_type = typeOf(fastOf(read.m_element));
#endif
    return read;
}

JsonElement JsonElement::value(std::string_view name) const
{
#ifdef JIANGHU_HAVE_SIMDJSON
    if (m_fast) {
        simdjson::dom::object members;
        simdjson::dom::element member;
        // Both failures end alike: get_object() fails when this is no object, at_key() when the
        // name is absent. The search walks the members one after another, so each lookup costs
        // more in a larger object.
        if (fastOf(m_element).get_object().get(members) != simdjson::SUCCESS ||
            members.at_key(name).get(member) != simdjson::SUCCESS)
            return JsonElement();
        // The address of a local is fine here, since fromFast() copies the element's bytes at
        // once. What those bytes point to belongs to the document, not to this call.
        return fromFast(&member, sizeof(member));
    }
#endif
    return JsonElement(m_value[QLatin1StringView(name.data(), qsizetype(name.size()))]);
}

QString JsonElement::toString() const
{
#ifdef JIANGHU_HAVE_SIMDJSON
    if (m_fast) {
        std::string_view text;
        if (fastOf(m_element).get_string().get(text) != simdjson::SUCCESS)
            return {};
        // This helper keeps a leading byte order mark, which plain QString::fromUtf8() would drop.
        return stringFromUtf8(QByteArrayView(text.data(), qsizetype(text.size())));
    }
#endif
    return m_value.toString();
}

JsonElement::Items JsonElement::items() const
{
    Items items;
#ifdef JIANGHU_HAVE_SIMDJSON
    if (m_fast) {
        simdjson::dom::array array;
        if (fastOf(m_element).get_array().get(array) == simdjson::SUCCESS) {
            // Set only when there really is an array. Otherwise items stays in its QJsonArray form
            // with an empty array, so begin() equals end() and a loop runs zero times.
            items.m_fast = true;
            store(items.m_fastArray, array);
        }
        return items;
    }
#endif
    items.m_array = m_value.toArray();
    return items;
}

qsizetype JsonElement::size() const
{
#ifdef JIANGHU_HAVE_SIMDJSON
    if (m_fast) {
        simdjson::dom::array array;
        if (fastOf(m_element).get_array().get(array) != simdjson::SUCCESS)
            return 0;
        return qsizetype(array.size());
    }
#endif
    return m_value.isArray() ? m_value.toArray().size() : 0;
}

QJsonValue JsonElement::toJsonValue() const
{
#ifdef JIANGHU_HAVE_SIMDJSON
    if (m_fast) {
        switch (type()) {
        case QJsonValue::Array: {
            // Nested arrays and objects call toJsonValue() again for each item, so the whole
            // subtree is copied, however little of it the caller uses.
            QJsonArray array;
            for (const JsonElement item : items())
                array.append(item.toJsonValue());
            return array;
        }
        case QJsonValue::Object: {
            // Every key is ASCII (parseData() declines others), so the order QJsonObject sorts
            // them in is QJsonDocument's.
            QJsonObject object;
            // Needs no error check, because type() was taken from this same element and already
            // said Object.
            const simdjson::dom::object members = fastOf(m_element).get_object().value_unsafe();
            for (const simdjson::dom::key_value_pair member : members) {
                object.insert(QLatin1StringView(member.key.data(), qsizetype(member.key.size())),
                              fromFast(&member.value, sizeof(member.value)).toJsonValue());
            }
            return object;
        }
        default:
            // parseData() took no number that came to zero, so every scalar converts.
            return FastJson::scalar(fastOf(m_element)).value_or(QJsonValue());
        }
    }
#endif
    return m_value;
}

JsonElement JsonElement::Items::Iterator::operator*() const
{
#ifdef JIANGHU_HAVE_SIMDJSON
    if (m_fast) {
        const simdjson::dom::element item = *load<simdjson::dom::array::iterator>(m_iterator);
        return JsonElement::fromFast(&item, sizeof(item));
    }
#endif
    return JsonElement(m_array->at(m_index));
}

JsonElement::Items::Iterator &JsonElement::Items::Iterator::operator++()
{
#ifdef JIANGHU_HAVE_SIMDJSON
    if (m_fast) {
        // The iterator is copied out, advanced and written back. Without the store the position
        // would never change and a loop would not end.
        auto at = load<simdjson::dom::array::iterator>(m_iterator);
        ++at;
        store(m_iterator, at);
        return *this;
    }
#endif
    ++m_index;
    return *this;
}

// Only positions are compared, so both iterators must come from the same Items.
bool JsonElement::Items::Iterator::operator!=(const Iterator &other) const
{
#ifdef JIANGHU_HAVE_SIMDJSON
    if (m_fast) {
        return load<simdjson::dom::array::iterator>(m_iterator) !=
               load<simdjson::dom::array::iterator>(other.m_iterator);
    }
#endif
    return m_index != other.m_index;
}

JsonElement::Items::Iterator JsonElement::Items::begin() const
{
    Iterator at;
    at.m_fast = m_fast;
    // The iterator points into this Items, so the Items must outlive it. A range-for over items()
    // keeps the temporary alive for the whole loop.
    at.m_array = &m_array;
#ifdef JIANGHU_HAVE_SIMDJSON
    if (m_fast)
        store(at.m_iterator, load<simdjson::dom::array>(m_fastArray).begin());
#endif
    return at;
}

JsonElement::Items::Iterator JsonElement::Items::end() const
{
    Iterator at;
    at.m_fast = m_fast;
    at.m_array = &m_array;
    // Counts only for the QJsonArray form: three items give begin() index 0 and end() index 3. In
    // the simdjson form m_array is empty and the stored iterator marks the end.
    at.m_index = m_array.size();
#ifdef JIANGHU_HAVE_SIMDJSON
    if (m_fast)
        store(at.m_iterator, load<simdjson::dom::array>(m_fastArray).end());
#endif
    return at;
}

} // namespace core::json
