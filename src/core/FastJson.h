// SPDX-FileCopyrightText: 2026 Jianghu contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#ifdef JIANGHU_HAVE_SIMDJSON

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <simdjson.h>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace core::json {

// simdjson for every frame and for world maps: QJsonDocument decodes a string with an escape in it
// one character at a time, and most frames carry their "data" as such a string. It reads a text
// only where QJsonDocument would read it the same way; callers read the text again with
// QJsonDocument whenever it declines, so QJsonDocument's rules and errors stay the only ones the
// client holds a text to.
class FastJson
{
public:
    // One per thread: an element lives until that thread's next parse.
    static FastJson &forThisThread();

    // The root of the text, or nothing: a text simdjson refuses, one over 16 MiB or nested more
    // than 16 deep, or one with a surrogate escape or a raw byte-order mark (which the two readers
    // may decode apart).
    std::optional<simdjson::dom::element> parse(const QString &text);

    // Documents kept for the next texts; shared with every document taken from it, so one
    // that outlives this thread's reader still has somewhere to go. Not locked: a message is
    // destroyed on the thread that read it.
    using DocumentPool = std::vector<std::unique_ptr<simdjson::dom::document>>;
    // Gives a document back to its pool when its message goes.
    struct DocumentReturn
    {
        std::shared_ptr<DocumentPool> pool;
        void operator()(simdjson::dom::document *document) const;
    };
    using Document = std::unique_ptr<simdjson::dom::document, DocumentReturn>;
    struct ParsedData
    {
        Document document; // owns what root points into
        simdjson::dom::element root;
    };
    // The same as parse(), into a document of its own that lives as long as the caller keeps it.
    std::optional<ParsedData> parseFrame(const QString &text);
    // The JSON text inside a "data" string, as UTF-8, into a document of its own that lives as
    // long as the caller keeps it. Nothing where QJsonDocument could read the text otherwise: what
    // parse() declines, a root that is no object or array, a repeated key or a key outside ASCII
    // in any object, a number that came to zero anywhere.
    std::optional<ParsedData> parseData(QByteArrayView utf8);
    // While off, every parse here declines, so every reader falls back to QJsonDocument; the
    // fuzz target that compares both readers through the whole client turns it off.
    void setEnabled(bool enabled) { m_enabled = enabled; }

    // A scalar as QJsonDocument reads it (a leading U+FEFF, which can only come from an escape
    // here, is kept); nothing for objects and arrays, and for a number that came to zero
    // (QJsonDocument refuses one that underflowed).
    static std::optional<QJsonValue> scalar(simdjson::dom::element element);
    // False where a number in the element, at any depth, came to zero: QJsonDocument refuses the
    // whole text when one underflowed, wherever it stands.
    static bool numbersReadAlike(simdjson::dom::element element);
    // False for a key outside ASCII. QJsonDocument sorts the keys it reads by code point and
    // QJsonObject::insert() by UTF-16 unit, which differ beyond the BMP; and Qt 6.4 compares
    // some long UTF-8 keys wrongly, so QJsonDocument's object misorders them and cannot find
    // them. Every key of the protocol is ASCII.
    static bool keyReadsAlike(std::string_view key);
    // False where any object in the element repeats a key or has one keyReadsAlike() refuses, or
    // numbersReadAlike() would refuse a number.
    static bool treeReadsAlike(simdjson::dom::element element);

private:
    FastJson();
    void reset();

    std::optional<simdjson::dom::element> parseInto(const QString &text,
                                                    simdjson::dom::document *document);
    Document takeDocument();

    QByteArray m_utf8;
    QByteArray m_dataUtf8;
    simdjson::dom::parser m_parser;
    std::shared_ptr<DocumentPool> m_freeDocuments = std::make_shared<DocumentPool>();
    bool m_usable = false;
    bool m_enabled = true;
    // Set after a huge text: its buffers go at the next parse, once its elements are done with.
    bool m_dropPending = false;
};

} // namespace core::json

#endif
