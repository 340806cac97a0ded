// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FastJson.h"

#include "core/JsonRead.h"

#ifdef JIANGHU_HAVE_SIMDJSON

#include <QStringEncoder>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace core::json {

namespace {

constexpr qsizetype MaxBytes = 16 * 1024 * 1024;
constexpr std::size_t MaxDepth = 16;
// The buffers are kept after a text up to this size, so a map opened again costs no fresh memory,
// while one huge text does not stay in memory for the rest of the session.
constexpr qsizetype KeptBytes = 2 * 1024 * 1024;
// Documents kept for the next "data" texts: a few messages live at once (one being handled, and
// any a handler dispatches meanwhile).
constexpr std::size_t KeptDocuments = 8;
// A document takes about ten bytes for each byte of text it was sized for, so of those past this
// size (a world map's envelope) the pool keeps one.
constexpr std::size_t SmallDocumentBytes = 64 * 1024;

bool hasSurrogateEscape(QByteArrayView utf8)
{
    // memchr: most texts have no backslash, and the rest few. (An empty view may have no data.)
    if (utf8.isEmpty())
        return false;
    const char *at = utf8.data();
    const char *const end = at + utf8.size();
    while ((at = static_cast<const char *>(std::memchr(at, '\\', std::size_t(end - at))))) {
        if (end - at < 4)
            return false;
        // Steps over each escape whole, so an escaped backslash before "ud800" is none.
        if (at[1] == 'u' && (at[2] == 'd' || at[2] == 'D') &&
            std::string_view("89abcdefABCDEF").find(at[3]) != std::string_view::npos)
            return true;
        at += 2;
    }
    return false;
}

// QJsonDocument keeps a string without escapes as UTF-8 and decodes it with QString::fromUtf8(),
// which drops a byte-order mark that starts it; one made from an escape it keeps. Only with no raw
// mark in the text does every mark the fast reader decodes come from an escape.
bool hasByteOrderMark(QByteArrayView utf8)
{
    // memchr on its first byte: QByteArrayView::contains() of three bytes cost more than the
    // parse. The byte is common (it starts the full-width punctuation of CJK text).
    if (utf8.isEmpty())
        return false;
    const char *at = utf8.data();
    const char *const end = at + utf8.size();
    while ((at = static_cast<const char *>(std::memchr(at, 0xEF, std::size_t(end - at))))) {
        if (end - at < 3)
            return false;
        if (uchar(at[1]) == 0xBB && uchar(at[2]) == 0xBF)
            return true;
        ++at;
    }
    return false;
}

} // namespace

FastJson &FastJson::forThisThread()
{
    thread_local FastJson reader;
    return reader;
}

FastJson::FastJson()
{
    reset();
}

void FastJson::DocumentReturn::operator()(simdjson::dom::document *document) const
{
    // A huge text's document goes, so it does not stay in memory for the rest of the session.
    const auto large = [](const std::unique_ptr<simdjson::dom::document> &kept) {
        return kept->capacity() > SmallDocumentBytes;
    };
    const bool keep = pool && pool->size() < KeptDocuments &&
                      document->capacity() <= std::size_t(KeptBytes) &&
                      (document->capacity() <= SmallDocumentBytes ||
                       std::none_of(pool->begin(), pool->end(), large));
    if (keep)
        pool->emplace_back(document);
    else
        delete document;
}

void FastJson::reset()
{
    m_utf8 = QByteArray();
    m_parser = simdjson::dom::parser(std::size_t(MaxBytes));
    m_usable =
        m_parser.allocate(simdjson::dom::MINIMAL_DOCUMENT_CAPACITY, MaxDepth) == simdjson::SUCCESS;
}

std::optional<simdjson::dom::element> FastJson::parse(const QString &text)
{
    return parseInto(text, nullptr);
}

std::optional<FastJson::ParsedData> FastJson::parseFrame(const QString &text)
{
    Document document = takeDocument();
    const std::optional<simdjson::dom::element> root = parseInto(text, document.get());
    if (!root)
        return std::nullopt;
    return ParsedData{std::move(document), *root};
}

FastJson::Document FastJson::takeDocument()
{
    DocumentPool &pool = *m_freeDocuments;
    std::unique_ptr<simdjson::dom::document> taken;
    if (pool.empty()) {
        taken = std::make_unique<simdjson::dom::document>();
    } else {
        taken = std::move(pool.back());
        pool.pop_back();
    }
    return Document(taken.release(), DocumentReturn{m_freeDocuments});
}

std::optional<simdjson::dom::element> FastJson::parseInto(const QString &text,
                                                          simdjson::dom::document *document)
{
    if (m_dropPending) {
        m_dropPending = false;
        reset();
    }
    if (!m_enabled || !m_usable || text.size() > MaxBytes / 3)
        return std::nullopt;
    // Encoded straight into a buffer with simdjson's padding after the text.
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    const qsizetype room =
        encoder.requiredSpace(text.size()) + qsizetype(simdjson::SIMDJSON_PADDING);
    if (m_utf8.size() < room)
        m_utf8.resize(room);
    char *const begin = m_utf8.data();
    const qsizetype length = encoder.appendToBuffer(begin, text) - begin;
    std::optional<simdjson::dom::element> root;
    // A lone surrogate in the text itself is encoded differently by QString::toUtf8().
    const QByteArrayView utf8(begin, length);
    if (!encoder.hasError() && !hasSurrogateEscape(utf8) && !hasByteOrderMark(utf8)) {
        simdjson::dom::element element;
        const auto parsed =
            document ? m_parser.parse_into_document(*document, begin, std::size_t(length), false)
                     : m_parser.parse(begin, std::size_t(length), false);
        if (parsed.get(element) == simdjson::SUCCESS)
            root = element;
    }
    if (length > KeptBytes)
        m_dropPending = true;
    return root;
}

std::optional<FastJson::ParsedData> FastJson::parseData(QByteArrayView utf8)
{
    // An empty text is no JSON: QJsonDocument reads it, and says so as before.
    if (!m_enabled || !m_usable || utf8.isEmpty() || utf8.size() > MaxBytes)
        return std::nullopt;
    // A surrogate escape may decode apart; a raw byte-order mark starting a string is dropped by
    // QJsonDocument and kept here.
    if (hasSurrogateEscape(utf8) || hasByteOrderMark(utf8))
        return std::nullopt;
    const qsizetype room = utf8.size() + qsizetype(simdjson::SIMDJSON_PADDING);
    if (m_dataUtf8.size() < room)
        m_dataUtf8.resize(room);
    std::memcpy(m_dataUtf8.data(), utf8.data(), std::size_t(utf8.size()));
    Document document = takeDocument();
    simdjson::dom::element root;
    const bool parsed =
        m_parser
            .parse_into_document(*document, m_dataUtf8.constData(), std::size_t(utf8.size()), false)
            .get(root) == simdjson::SUCCESS;
    if (utf8.size() > KeptBytes) {
        // Both buffers go: this one now, the parser's at the next envelope.
        m_dataUtf8 = QByteArray();
        m_dropPending = true;
    }
    if (!parsed || (!root.is_object() && !root.is_array()) || !treeReadsAlike(root))
        return std::nullopt;
    return ParsedData{std::move(document), root};
}

namespace {

// One walk for both checks: numbers everywhere, and with keys the object keys too (ASCII, none
// repeated).
bool readsAlike(simdjson::dom::element element, bool keys)
{
    using Type = simdjson::dom::element_type;
    switch (element.type()) {
    case Type::DOUBLE:
        return element.get_double().value_unsafe() != 0.0;
    case Type::ARRAY: {
        const simdjson::dom::array items = element.get_array().value_unsafe();
        for (const simdjson::dom::element item : items) {
            if (!readsAlike(item, keys))
                return false;
        }
        return true;
    }
    case Type::OBJECT: {
        QVarLengthArray<std::string_view, 16> seen;
        const simdjson::dom::object members = element.get_object().value_unsafe();
        for (const simdjson::dom::key_value_pair member : members) {
            if ((keys && !FastJson::keyReadsAlike(member.key)) || !readsAlike(member.value, keys))
                return false;
            if (keys)
                seen.append(member.key);
        }
        std::sort(seen.begin(), seen.end());
        return std::adjacent_find(seen.begin(), seen.end()) == seen.end();
    }
    default:
        return true;
    }
}

} // namespace

bool FastJson::treeReadsAlike(simdjson::dom::element element)
{
    return readsAlike(element, true);
}

std::optional<QJsonValue> FastJson::scalar(simdjson::dom::element element)
{
    using Type = simdjson::dom::element_type;
    switch (element.type()) {
    case Type::STRING: {
        const std::string_view text = element.get_string().value_unsafe();
        return QJsonValue(stringFromUtf8(QByteArrayView(text.data(), qsizetype(text.size()))));
    }
    case Type::INT64:
        return QJsonValue(qint64(element.get_int64().value_unsafe()));
    case Type::UINT64:
        // Beyond qint64, QJsonDocument reads the digits as a double, correctly rounded, as here.
        return QJsonValue(double(element.get_uint64().value_unsafe()));
    case Type::DOUBLE: {
        const double number = element.get_double().value_unsafe();
        if (number == 0.0)
            break;
        // QJsonDocument keeps a whole number within qint64 as an integer, however it was written.
        double whole = 0;
        if (std::modf(number, &whole) == 0.0 && number >= -0x1p63 && number < 0x1p63)
            return QJsonValue(qint64(number));
        return QJsonValue(number);
    }
    case Type::BOOL:
        return QJsonValue(element.get_bool().value_unsafe());
    case Type::NULL_VALUE:
        return QJsonValue(QJsonValue::Null);
    case Type::ARRAY:
    case Type::OBJECT:
        break;
    }
    return std::nullopt;
}

bool FastJson::numbersReadAlike(simdjson::dom::element element)
{
    return readsAlike(element, false);
}

bool FastJson::keyReadsAlike(std::string_view key)
{
    return std::none_of(key.begin(), key.end(), [](char byte) { return uchar(byte) >= 0x80; });
}

} // namespace core::json

#endif
